# Only a first word that is exactly "undo" spares the snapshot. With significance 4, "undone"
# is handled as undo, but the turn loop took a fresh snapshot before it, so it puts back the
# present state and "bump" is not taken back; the undo after it is refused because the
# previous line begins with "undo".
=== config
significance 4
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
variable n 0
grammar bump >bump
{+bump
set n + 1
write "n " n "^"
}
=== input
bump
bump
undone
undo
bump
=== output

>n 1

>n 2

>Previous move undone.

Hall.

>Nothing to undo.

>n 3

>END OF FILE
