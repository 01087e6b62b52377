# A save writes one line of "/"-terminated numbers: the built-in variables (TIME as 1 while the
# command runs), the game's variables, the 13 elements and the attributes of every object that
# is not static, the player and noun4. It replaces an older, longer file whole; a name word
# picks the file, and a filtered name word falls back to "bookmark". Saving takes no time.
# restore_planted_file.t restores this very line in a later run.
=== config
bookmarks ./
=== file bookmark
an older save file that is longer than the new one will be
and has a second line
=== game
location hall Hall
north study
{look
write "Hall.^"
}
object me me
player
object lamp brass lamp
mass 3
has LUMINOUS
object statue marble statue
static
location study Study
south hall
variable gold 5
variable keys -2
filter the
grammar polish >polish
grammar kick >kick
grammar show >show
{+polish
set gold + 10
set lamp(counter) = 7
ensure lamp has ON
move lamp to me
set noun4 = lamp
}
{+kick
move statue to study
}
{+show
write "gold " gold ", keys " keys ", moves " TOTAL_MOVES ", lamp " lamp(counter) " in " lamp(parent) ", me " me(quantity) ", fourth " noun4 ", statue in " statue(parent) "^"
if lamp has ON
write "lamp is on^"
endif
}
{+eachturn
write "[tick]^"
}
=== input
polish
save the
save game2
=== output
[tick]

>[tick]

>Game saved.

>Game saved.

>END OF FILE
=== after bookmark
0/1/1/0/1/0/100/0/15/-2/5/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/-3/0/0/0/0/1/0/0/0/0/0/0/0/3/0/0/7/0/0/2/262208/0/1/0/0/0/0/0/0/0/0/0/0/0/131072/2/3/
=== after game2
0/1/1/0/1/0/100/0/15/-2/5/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/-3/0/0/0/0/1/0/0/0/0/0/0/0/3/0/0/7/0/0/2/262208/0/1/0/0/0/0/0/0/0/0/0/0/0/131072/2/3/
