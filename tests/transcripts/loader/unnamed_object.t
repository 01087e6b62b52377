# An object declared with a label and no name ends the load at once with status 46,
# after the errors reported so far and without an error count.
=== game
variable
location hall Hall
object lamp
object me me
player
=== output

ERROR: In line 1, "variable" keyword with insufficient parameters.

ERROR: In line 3, "object" keyword with insufficient parameters.
=== status
46
