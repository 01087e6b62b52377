# A game's "proxy" hands its line to the meta commands like a typed one: a save name it builds
# must stay inside the save directory just the same, and a plain name saves there.
=== config
bookmarks ./sub/
=== file outside
the player's own file
=== file sub/x
=== game
location hall Hall
object me me
player
grammar keep >keep
grammar sneak >sneak
{+keep
proxy "save slot"
}
{+sneak
proxy "save ../outside"
}
=== input
sneak
keep
=== output

>Error writing save file "./sub/../outside".

>Game saved.

>END OF FILE
=== after outside
the player's own file
=== after sub/slot
0/1/1/0/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/2/0/
