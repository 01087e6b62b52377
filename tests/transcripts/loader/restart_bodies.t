# A restart reads the declarations again: the variables and objects get their declared
# values, and lines of function bodies that begin with "object", "location" or
# "variable" declare nothing then either.
=== game
location hall Hall
object me me
player
variable v
variable n 3
{+intro
set v = objects
write "objects " v ", n " n ", extra " extra "^"
set n + 1
}
{+unused
object ghost ghost
location nowhere_place Nowhere
variable extra 5
}
=== input
restart
yes
=== output
objects 2, n 3, extra extra

>
Are you sure you want to restart? >
Restarting...
objects 2, n 3, extra extra

>END OF FILE
