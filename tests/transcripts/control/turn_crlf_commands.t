# Typed lines are read as text: a carriage return just before the line feed is dropped and
# takes no room, so a 78-character command ended by CR LF is still one command (not a
# command and then an empty one), while a carriage return elsewhere in a line is kept.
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

>[lone\rcr]

>END OF FILE
