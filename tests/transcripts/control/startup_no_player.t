# "+before" and "+intro" run before the player check; when `player` names no object afterwards
# the program ends with status 44 and "+eachturn" does not run.
=== game
location hall Hall
object lamp lamp
{+before
write "Before.^"
}
{+intro
write "Intro.^"
}
{+eachturn
write "Each turn.^"
}
=== output
Before.
Intro.

ERROR: The variable 'player' must be set to an object in the function
'+eachturn'.
=== status
44
