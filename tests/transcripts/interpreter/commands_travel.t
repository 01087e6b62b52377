# "travel" sets COMPASS and destination and runs the location's movement function, then
# "+movement": a missing exit gives "You can't go that way." only after both ran, a movement
# function returning 1 keeps the player in place, and neither counts as a turn; an allowed
# move describes the new location and counts. A word that is no direction is reported.
=== game
location hall Hall
east cellar
north garden
{movement
set d = destination
write "[movement_hall d=" d "]^"
if COMPASS = east
write "The door is locked.^"
break
endif
break false
}
{look
write "Hall.^"
}
object me me
player
location garden Garden
south hall
{look
write "Garden.^"
}
location cellar Cellar
variable d
grammar n >n
grammar s >s
grammar e >e
grammar w >w
grammar x >x
grammar y >y
{+n
travel north
}
{+s
travel south
}
{+e
travel east
}
{+w
travel west
}
{+x
travel sideways
set d = destination
write "d=" d "^"
}
{+y
travel
}
{+movement
write "[+movement c=" COMPASS "]^"
break false
}
{+eachturn
write "[turn " TOTAL_MOVES "]^"
}
=== input
w
e
n
x
s
y
=== output
[turn 0]

>[movement_hall d=0]
[+movement c=3]
You can't go that way.

>[movement_hall d=4]
The door is locked.

>[movement_hall d=3]
[+movement c=0]
Garden.
[turn 1]

>
ERROR: In function "+x", reference to undefined direction "sideways".
d=-1
[turn 2]

>[+movement c=1]
Hall.
[turn 3]

>
ERROR: In function "+y", "travel" command with insufficient parameters.
[turn 4]

>END OF FILE
