# While the file loads, "here" in an exit is the run-time reference, the player's
# location, while "here" as an element value is the location declared last before it.
=== game
location hall Hall
object me me
player
location cellar Cellar
up here
object box box
points here
{+intro
write cellar(up) " " box(points) "^"
}
=== output
1 3

>END OF FILE
