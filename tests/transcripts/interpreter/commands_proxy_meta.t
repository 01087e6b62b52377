# "proxy" hands its line to the interpreter's own commands as well: a proxied "save" and
# "restore" work like typed ones (the restore describes the location), a proxied "undo"
# takes back the command that ran it, and "again" then repeats the typed command, not the
# proxied line.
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
grammar keep >keep
grammar back >back
grammar oops >oops
{+wave
set n + 1
write "n=" n "^"
}
{+keep
proxy "save slot"
}
{+back
proxy "restore slot"
write "after restore n=" n "^"
}
{+oops
set n + 100
proxy "undo"
write "after undo n=" n "^"
}
=== input
wave
keep
wave
back
oops
again
=== output

>n=1

>Game saved.

>n=2

>Hall.
after restore n=1

>Previous move undone.

Hall.
after undo n=1

>Previous move undone.

Hall.
after undo n=1

>END OF FILE
