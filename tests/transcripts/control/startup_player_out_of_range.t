# A `player` that holds a number no object has (here 7 of 2) fails the player check: status 44.
=== game
location hall Hall
object me me
{+intro
set player = 7
}
=== output

ERROR: The variable 'player' must be set to an object in the function
'+eachturn'.
=== status
44
