# "endgame" with S restarts the game (the loaded values come back and "+intro" runs again)
# and ends the body; Q ends the program with status 0.
=== game
location hall Hall
object me me
player
variable n
grammar die >die
grammar count >count
{+intro
write "Intro n=" n "^"
}
{+die
set n + 10
write "You die.^"
endgame
write "after endgame^"
}
{+count
write "n=" n "^"
}
=== input
die
s
count
die
Q
count
=== output noeol
Intro n=0

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Intro n=0

>n=0

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
