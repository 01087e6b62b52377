# A save or restore name word must stay inside the save directory: a word with a "/" in it, "."
# and ".." are refused with the usual failure message, nothing is written or read, and the
# failed attempt counts as a move. A missing file, and a name that is a directory, fail the
# same way; a plain word naming a file works.
=== config
bookmarks ./sub/
=== file keep
5/
=== file sub/old
6/0/1/0/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/2/0/
=== file sub/inner/x
7/
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
grammar show >show
{+show
set TIME = 0
write "compass " COMPASS "^"
}
{+eachturn
write "[tick]^"
}
=== input
save ../keep
save ..
save .
restore ../keep
show
restore missing
save inner
restore inner
restore old
show
=== output
[tick]

>Error writing save file "./sub/../keep".
[tick]

>Error writing save file "./sub/..".
[tick]

>Error writing save file "./sub/.".
[tick]

>Error reading save file "./sub/../keep".
[tick]

>compass 0

>Error reading save file "./sub/missing".
[tick]

>Error writing save file "./sub/inner".
[tick]

>Error reading save file "./sub/inner".
[tick]

>Hall.

>compass 6

>END OF FILE
=== after keep
5/
=== after sub/old
6/0/1/0/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/2/0/
=== after sub/inner/x
7/
