# Describing the location: "before_look", "+title", the look function and "after_look" in
# order; objects of mass up to 99 listed apart by empty lines, by their description function
# when it succeeds, by their description text otherwise (also after a description function
# that declines); a dark location shows only "+dark_description" until a luminous object is
# held, not when it is in a closed box; VISITED is kept from one visit to the next unless
# DISPLAY_MODE is set, and is not set when "before_look" succeeds.
=== game
location hall Hall
down cellar
{look
if here has VISITED
write "Hall again.^"
else
write "A wide hall.^"
endif
}
object me me
player
object lamp lamp
mass 5
long "A lamp lies here."
object rug rug
mass 99
long +rug_text
object statue statue
mass 100
long "X statue"
object coin coin
mass 1
long +coin_text
object shed shed
mass 5
has LOCATION
long "X shed"
object look look
{before
write "[before_look]^"
if flag = 1
write "[suppressed]^"
break
endif
break false
}
{after
write "[after_look]^"
}
location cellar Cellar
up hall
has DARK
{look
write "Cellar.^"
}
object box box
has CLOSED
variable flag
grammar l >l
grammar d >d
grammar u >u
grammar glow >glow
grammar box >box
grammar mode >mode
grammar hide >hide
{+title
write "[title]^"
}
{+dark_description
write "It is pitch dark.^"
}
{+rug_text
write "A rug (from its function).^"
}
{+coin_text
write "[coin function]^"
break false
}
{+l
look
}
{+d
travel down
}
{+u
travel up
}
{+glow
move lamp to me
ensure lamp has LUMINOUS
look
}
{+box
move lamp to box
look
}
{+mode
set DISPLAY_MODE = 1
move coin to box
move rug to box
travel down
travel up
}
{+hide
set DISPLAY_MODE = 0
set flag = 1
look
if here has VISITED
write "visited^"
else
write "not visited^"
endif
}
=== input
l
d
glow
box
u
mode
hide
=== output

>[before_look]
[title]
A wide hall.

A lamp lies here.

A rug (from its function).

[coin function]
+coin_text
[after_look]

>It is pitch dark.

>[before_look]
[title]
Cellar.
[after_look]

>It is pitch dark.

>[before_look]
[title]
Hall again.

A rug (from its function).

[coin function]
+coin_text
[after_look]

>It is pitch dark.
[before_look]
[title]
A wide hall.
[after_look]

>[before_look]
[suppressed]
not visited

>END OF FILE
