# An empty game file loads without errors but declares no objects: status 43, and the
# start-up functions never run. Further arguments after the game file name are ignored.
=== game
=== args
game.narv
other.narv
=== output

ERROR: A NARV game must contain at least one object to represent the player),
and at least one location for the player to start in).
=== status
43
