# Arrow keys and Ctrl keys typed at the end-of-game question and into the save file name it
# asks for are dropped: "R" and "Q" behind an arrow key are still read as the answer, and
# the name restores the file that "save" wrote.
=== config
lines 100
bookmarks sv_
=== game
location hall Hall
object me me
player
variable n
grammar wave >wave
grammar die >die
grammar count >count
{+wave
set n + 1
}
{+die
write "You die.^"
endgame
}
{+count
write "n=" n "^"
}
=== input escaped
wave
save slot
wave
die
\x1b[Ar
\x1b[Dsv_\x1bOB\x13slot\x7f
count
die
\x1b[B\x11q
=== output noeol

>
>Game saved.

>
>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
>n=1

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
