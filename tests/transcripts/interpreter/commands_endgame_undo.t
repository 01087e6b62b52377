# "endgame" asks again after any reply that is not S, R, U or Q (a long reply is one reply,
# an empty line too); a restore from a missing file or from no name at
# all is refused and asked again; U undoes the command that ran "endgame" and describes the
# location, and the rest of the body does not run.
=== game
location hall Hall
{look
write "Hall.^"
}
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
set n + 10
write "You die.^"
endgame
write "after endgame^"
}
{+count
write "n=" n "^"
}
=== input
wave
die
xyzzy
r
nosuch

r

u
count
=== output

>
>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Hall.

>n=1

>END OF FILE
