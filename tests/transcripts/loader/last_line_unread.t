# The last line of a game file without a line feed is not read: here it is the
# "player" line, so no player is set and the game stops with status 44.
=== game noeol
location hall Hall
object me me
{+intro
write "Intro.^"
}
player
=== output
Intro.

ERROR: The variable 'player' must be set to an object in the function
'+eachturn'.
=== status
44
