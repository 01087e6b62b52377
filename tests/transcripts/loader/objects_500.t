# The 500th object or location ends the load at once with status 47.
=== game expand
location hall Hall
object me me
player
@repeat 498 object thing{n} thing
variable
=== output

ERROR: Maximum number of objects exceeded, can't continue.
=== status
47
