# A configuration file written with CR LF line ends was read with the carriage return kept as
# the last character of each value, so "condensed" and "echo" went unrecognised and the
# directory values ended in a carriage return. It now reads like one with line feeds alone.
=== config escaped
condensed\r
echo\r
bookmarks ./nodir/\r
path stories/\r
=== file stories/game.narv
location hall Hall
{look
write "Hall.^"
}
object me me
player
object coin gold coin
mass 1
object key iron key
mass 1
{+intro
look
}
=== input
save
=== output
Hall.
coin
key

>save
Error writing save file "./nodir/bookmark".

>END OF FILE
