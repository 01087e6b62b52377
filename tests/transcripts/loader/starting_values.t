# Both passes give every record its starting values, and the property lines of the
# second pass change them: object parent and mass, location bit, article, inventory,
# description, exits, attributes, elements named by constants, "here", and "player".
=== game
object coin gold coin
points 4
points here
location hall Great Hall
object lamp brass lamp
short a "brass lamp"
long "A brass lamp rests here."
mass 5
has LUMINOUS WORN
static
object ball red ball
mass heavy
object me myself
player
location cellar Cellar
north hall
north nowhere
south nowhere
has LOCATION LOCATION
object box wooden box
parent here
weight 42
status 77
north hall
object ghost ghost
player
constant weight 6
constant status 3
constant north 11
parameter anything at all
prefix whatever
{+intro
write "coin: parent " coin(parent) " mass " coin(mass) " points " coin(points) " " coin{list} "^"
write "hall: parent " hall(parent) " mass " hall(mass)
if hall has LOCATION
write " location"
endif
write "^"
write "lamp: parent " lamp(parent) " mass " lamp(mass) " " lamp{list}
if lamp has WORN
write " worn"
endif
if lamp has LUMINOUS
write " luminous"
endif
write "^"
if lamp has LOCATION
write "lamp is a location^"
endif
write "ball: parent " ball(parent) " mass " ball(mass) "^"
write "me: parent " me(parent) " mass " me(mass) " " me{list} "^"
write "cellar: north " cellar(0) " south " cellar(south)
if cellar has LOCATION
if cellar hasnt 2147352575
write " only the location bit"
endif
endif
write "^"
write "box: parent " box(parent) " mass " box(mass) " three " box(three) " eleven " box(11) " group " box(group) "^"
write "player " player "^"
set ghost(parent) = hall
look
}
=== input
=== output
coin: parent 1 mass 100 points 0 the coin
hall: parent 0 mass 0 location
lamp: parent 2 mass 5 a brass lamp worn luminous
ball: parent 2 mass 99
me: parent 2 mass 100 the me
cellar: north 2 south 0 only the location bit
box: parent 6 mass 42 three 77 eleven 0 group 2
player ghost

A brass lamp rests here.

ball

>END OF FILE
