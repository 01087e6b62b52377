# When the save directory cannot hold a new file (here it names a regular file), the save is
# reported as failed, the failed attempt counts as a move, and the file in the way is left as
# it was. A restore from there fails the same way.
=== config
bookmarks ./plain/
=== file plain
not a directory
=== game
location hall Hall
object me me
player
{+eachturn
write "[tick]^"
}
=== input
save
restore
=== output
[tick]

>Error writing save file "./plain/bookmark".
[tick]

>Error reading save file "./plain/bookmark".
[tick]

>END OF FILE
=== after plain
not a directory
