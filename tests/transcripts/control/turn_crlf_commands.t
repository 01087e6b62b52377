# Typed lines are read as text: a carriage return just before the line feed is dropped and
# takes no room, so a 78-character command ended by CR LF is still one command (not a
# command and then an empty one). A carriage return elsewhere in a typed line is a control
# character like any other, and is dropped.
=== game
location hall Hall
object me me
player
grammar say $text >say
{+say
write "[" $text "]^"
}
=== input escaped
say hello\r
say xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r
say lone\rcr\r
=== output escaped

>[hello]

>[xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx]

>[lonecr]

>END OF FILE
