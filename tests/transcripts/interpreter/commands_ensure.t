# "ensure" sets and clears attribute bits of an object named by label or by a variable that
# holds its number; the attribute is checked first; an unknown attribute or object is reported
# with two blanks after the comma; a misspelt middle word changes and writes nothing.
=== game
location hall Hall
object me me
player
object lamp lamp
variable v
variable far 999
variable below -1
{+intro
ensure lamp has LUMINOUS
execute +show
ensure lamp hasnt LUMINOUS
ensure lamp hass CLOSED
execute +show
set v = lamp
ensure v has CLOSED
execute +show
ensure ghost has SHINY
ensure ghost has CLOSED
ensure far has CLOSED
ensure below has CLOSED
ensure lamp has
}
{+show
if lamp has LUMINOUS
write "luminous "
endif
if lamp has CLOSED
write "closed "
endif
write "-^"
}
=== output
luminous -
-
closed -

ERROR: In function "+intro",  reference to unknown attribute "SHINY".

ERROR: In function "+intro",  reference to unknown object "ghost".

ERROR: In function "+intro",  reference to unknown object "far".

ERROR: In function "+intro",  reference to unknown object "below".

ERROR: In function "+intro", "ensure" command with insufficient parameters.

>END OF FILE
