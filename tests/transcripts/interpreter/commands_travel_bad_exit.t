# An exit that holds a number naming no object (999 or -1, set by the game) leads nowhere:
# the movement functions still see it as destination, then "You can't go that way." is
# written and the move takes no time; a real exit still moves the player.
=== game
location hall Hall
east attic
object me me
player
location attic Attic
{look
write "Attic.^"
}
variable d
grammar n >n
grammar s >s
grammar e >e
{+n
set hall(north) = 999
travel north
}
{+s
set hall(south) = -1
travel south
}
{+e
travel east
}
{+movement
set d = destination
write "[+movement d=" d "]^"
break false
}
{+eachturn
write "[turn]^"
}
=== input
n
s
e
=== output
[turn]

>[+movement d=999]
You can't go that way.

>[+movement d=-1]
You can't go that way.

>[+movement d=3]
Attic.
[turn]

>END OF FILE
