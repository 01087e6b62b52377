# A location line with only its keyword is refused the same way, with status 46.
=== game
object me me
player
location
=== output

ERROR: In line 3, "location" keyword with insufficient parameters.
=== status
46
