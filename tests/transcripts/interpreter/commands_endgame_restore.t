# "endgame" with R restores the file named in the save folder, where "save NAME" put it, and
# else the name as typed. It used to take the name only as typed, so the name the "save"
# command used was not found. A name found in neither place is refused and asked again; the
# restored game goes on without a description. The end of input at the question ends the
# program as at the command prompt.
=== config
lines 100
bookmarks sv_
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
save slot
wave
die
r
nosuch
r
slot
count
die
r
sv_slot
count
die
=== output

>
>Game saved.

>
>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
>n=1

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
>n=1

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>END OF FILE
