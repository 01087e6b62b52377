# The end-of-game question asks again for a reply it does not know. R asks for a file name taken
# as typed: a reply without a word opens nothing and, like a missing file, gives "Unable to
# restore file."; a restore that works ends the asking function without a description. U undoes
# the command that led here, S restarts with "+intro", Q ends the program with status 0.
=== file saved
0/0/1/0/1/0/100/0/9/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/2/0/
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
variable n 1
grammar bump >bump
grammar die >die
{+intro
write "Intro: n " n "^"
}
{+bump
set n + 1
write "n " n "^"
}
{+die
write "You die.^"
endgame
write "not reached^"
}
=== input
bump
die
x
r

r
nosuch
r
saved
bump
die
u
bump
die
s
bump
die
q
=== output noeol
Intro: n 1

>n 2

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
>n 10

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Hall.

>n 11

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Intro: n 1

>n 2

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
=== status
0
