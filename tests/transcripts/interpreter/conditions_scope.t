# "is", "isnt", "grandof" and "!grandof" (a "+" after a letter marks a true condition): a lamp
# held by the player, a coin in an open bag held by the player, the location itself, a gem in
# a closed box, a location and an object elsewhere; containment through open containers
# only; two objects put inside each other end the walk instead of hanging; a right operand
# that is no scope word is reported as a value and tested as "*present".
=== game
location hall Hall
object me me
player
object lamp lamp
object bag bag
object coin coin
object box box
object gem gem
object knot knot
object tangle tangle
location attic Attic
object stone stone
{+intro
move lamp to me
move bag to me
move coin to bag
move gem to box
ensure box has CLOSED
set knot(parent) = tangle
set tangle(parent) = knot
write "a"
if lamp is *held
write "+"
endif
write " b"
if lamp is *here
write "+"
endif
write " c"
if lamp is *present
write "+"
endif
write " d"
if lamp is *anywhere
write "+"
endif
write " e"
if coin is *held
write "+"
endif
write " f"
if coin is *here
write "+"
endif
write " g"
if coin is *present
write "+"
endif
write " h"
if hall is *held
write "+"
endif
write " i"
if hall is *here
write "+"
endif
write " j"
if hall is *present
write "+"
endif
write " k"
if gem is *present
write "+"
endif
write " l"
if gem isnt *present
write "+"
endif
write " m"
if gem is *anywhere
write "+"
endif
write " n"
if attic is *present
write "+"
endif
write " o"
if stone is *present
write "+"
endif
write " p"
if stone is *anywhere
write "+"
endif
write " q"
if bag grandof coin
write "+"
endif
write " r"
if me grandof coin
write "+"
endif
write " s"
if hall grandof lamp
write "+"
endif
write " t"
if coin grandof bag
write "+"
endif
write " u"
if box grandof gem
write "+"
endif
write " v"
if box !grandof gem
write "+"
endif
write " w"
if knot is *present
write "+"
endif
write " x"
if hall grandof knot
write "+"
endif
write " y"
if knot grandof tangle
write "+"
endif
write " z"
if coin is elsewhere
write "+"
endif
write "^"
}
=== output
a+ b c+ d+ e f+ g+ h i+ j+ k l+ m+ n o p+ q+ r+ s+ t u v+ w x y+ z
ERROR: In function "+intro", reference to undefined container "elsewhere".
+

>END OF FILE
