# The restart and the undo of the end-of-game question keep the loop positions that they set,
# as a restart or an undo typed at the prompt does. They used to run inside a frame whose end
# gave "repeat" its earlier position back, so an "until" that goes on with the loop of the
# description reported a missing "repeat" after U. An end-of-game question asked again
# during its own description still ends the program with status 45 once the return stack
# would be full (stack_endgame_undo.t).
=== game
location hall Hall
{look
write "Hall.^"
repeat
write "Again.^"
}
object me me
player
variable n
grammar go >go
grammar die >die
{+die
endgame
}
{+go
set n + 1
until n > 1
write "Done.^"
}
=== input
die
u
go
go
=== output

>Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.

Hall.
Again.

>Again.

>Done.

>END OF FILE
