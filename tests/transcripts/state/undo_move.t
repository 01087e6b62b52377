# Undo puts back the variables (per-turn changes included), the player, noun4 and the
# elements and attributes of ordinary objects, but not those of a static object. It says so,
# describes the location in full and takes no time; a second undo, or one at the start, has
# nothing to undo.
=== game
location hall Hall
north kitchen
{look
write "A long hall.^"
}
object me me
player
object coin gold coin
mass 5
object statue marble statue
static
mass 5
location kitchen Kitchen
south hall
{look
write "A bright kitchen.^"
}
variable ticks 0
grammar north >north
grammar polish >polish
grammar status >status
{+north
travel north
}
{+polish
set coin(counter) + 1
set statue(counter) + 1
ensure coin has ON
ensure statue has ON
set noun4 = coin
set player = coin
execute +status
}
{+status
write "ticks " ticks ", moves " TOTAL_MOVES ", player " player " in " here ", coin " coin(counter) ", statue " statue(counter) ", fourth " noun4 "^"
if coin has ON
write "coin is on^"
endif
if statue has ON
write "statue is on^"
endif
}
{+eachturn
set ticks + 1
}
=== input
undo
status
north
undo
status
polish
undo
status
undo
undo
status
=== output

>Nothing to undo.

>ticks 1, moves 0, player me in hall, coin 0, statue 0, fourth noun4

>A bright kitchen.

>Previous move undone.

A long hall.

coin

statue

>ticks 2, moves 1, player me in hall, coin 0, statue 0, fourth noun4

>ticks 3, moves 2, player coin in hall, coin 1, statue 1, fourth coin
coin is on
statue is on

>Previous move undone.

A long hall.

coin

statue

>ticks 3, moves 2, player me in hall, coin 0, statue 1, fourth noun4
statue is on

>Previous move undone.

A long hall.

coin

statue

>Nothing to undo.

>ticks 3, moves 2, player me in hall, coin 0, statue 1, fourth noun4
statue is on

>END OF FILE
