# A directory of the game file's name opens but is no game: it is passed over like a missing
# file, so the name under the configured path is tried next and that game runs (a directory
# taken as the game would read as an empty one and stop with status 43).
=== config
path stories/
=== file cave.narv/notes.txt
not a game
=== file stories/cave.narv
location cave Cave
object me me
player
{+intro
write "In the cave.^"
}
=== args
cave.narv
=== output
In the cave.

>END OF FILE
