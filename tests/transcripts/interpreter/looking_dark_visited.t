# A location entered while dark is not marked VISITED, so the first lit description treats
# it as new and the next one as known; "look" in the dark clears VISITED and, as the
# location stays dark, nothing sets it again. DISPLAY_MODE clears VISITED after "+title"
# has run, just before the look function.
=== game
location hall Hall
east cellar
{look
write "Hall.^"
}
object me me
player
object torch torch
mass 1
long "A torch lies here."
has LUMINOUS
location cellar Cellar
west hall
has DARK
{look
if here has VISITED
write "Cellar again.^"
else
write "Cellar.^"
endif
}
grammar e >e
grammar w >w
grammar l >l
grammar get >get
grammar hide >hide
grammar mode >mode
{+e
travel east
}
{+w
travel west
}
{+l
look
}
{+get
move torch to me
}
{+hide
move torch to hall
}
{+dark_description
write "Dark.^"
}
{+title
if DISPLAY_MODE = 1
if here has VISITED
write "[title: known]^"
endif
endif
}
{+mode
set DISPLAY_MODE = 1
travel west
travel east
}
=== input
e
w
get
e
w
e
hide
l
get
w
e
mode
=== output

>Dark.

>Hall.

A torch lies here.

>
>Cellar.

>Hall.

>Cellar again.

>
>Dark.

>
>Hall.

>Cellar.

>[title: known]
Hall.
[title: known]
Cellar.

>END OF FILE
