# With the configuration key "echo" each line is echoed as read (case kept, each piece of a long
# line on its own, without a line feed where the piece has none), while the command is
# lower-cased in its ASCII capitals only: other bytes stay as they are.
=== config
echo
=== game
location hall Hall
object me me
player
grammar say $text >say
{+say
write "[" $text "]^"
}
=== input escaped noeol
Say HELLO
SAY \xc3\x80BC
Say DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDZSAY Again
say unfinished
=== output escaped

>Say HELLO
[hello]

>SAY \xc3\x80BC
[\xc3\x80bc]

>Say DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDZ[dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd]

>SAY Again
[again]

>END OF FILE
