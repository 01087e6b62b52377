# Restoring never fails on a damaged file: the fields that could be read take effect and the
# rest keep their values. Reading stops at an empty file, at letters and at a second "/";
# numbers beyond 32 bits are clamped; fields beyond the last one are ignored. A parent that
# names no object (a number beyond the table, or negative) and a player that names no object
# are passed over, so nobody is moved out of the world.
=== config
bookmarks ./
=== file empty
=== file short noeol
4/0/1/-99999999999/
=== file huge
0/0/1/99999999999/-2147483649/
=== file letters
abc/def/
=== file slashes
7//5/
=== file long
0/0/1/0/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/9/0/0/2/0/2/0/8/8/8/
=== file hostile
0/0/1/0/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/999/131072/0/0/0/0/0/0/100/0/0/0/0/0/-4/0/0/0/0/0/0/0/100/0/0/3/0/0/4/0/77/0/
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
object coin gold coin
grammar show >show
{+show
set TIME = 0
write "compass " COMPASS ", moves " TOTAL_MOVES ", score " SCORE ", version " INTERNAL_VERSION "^"
write "hall in " hall(parent) ", me in " me(parent) ", coin in " coin(parent) ", count " coin(counter) ", player " player "^"
}
=== input
restore empty
show
restore short
show
restore huge
show
restore letters
show
restore slashes
show
restore long
show
restore hostile
show
=== output

>Hall.

>compass 0, moves 0, score 0, version 1
hall in 0, me in 1, coin in 1, count 0, player me

>Hall.

>compass 4, moves 0, score -2147483648, version 1
hall in 0, me in 1, coin in 1, count 0, player me

>Hall.

>compass 0, moves 0, score 2147483647, version -2147483648
hall in 0, me in 1, coin in 1, count 0, player me

>Hall.

>compass 0, moves 0, score 2147483647, version -2147483648
hall in 0, me in 1, coin in 1, count 0, player me

>Hall.

>compass 7, moves 0, score 2147483647, version -2147483648
hall in 0, me in 1, coin in 1, count 0, player me

>Hall.

>compass 0, moves 0, score 0, version 1
hall in 0, me in 1, coin in 2, count 9, player me

>Hall.

>compass 0, moves 0, score 0, version 1
hall in 0, me in 1, coin in 2, count 3, player me

>END OF FILE
