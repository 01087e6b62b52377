# An undo chosen at the end-of-game question describes the location in the middle of the
# asking body, inside a frame: a look function that asks again can be undone into only as
# deep as the return stack allows. With the frame of "look", the 40th undo needs the 41st
# frame and ends the program with the overflow message and status 45.
=== game
location hall Hall
{look
endgame
}
object me me
player
grammar l >l
{+l
look
}
=== input expand
l
@repeat 45 U
=== output

>Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Please type S to start again, R to restore, U to undo or Q to quit

>^ERROR: Stack overflow.^
=== status
45
