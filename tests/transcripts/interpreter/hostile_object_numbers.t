# Object numbers that name no object (a noun cell set to 999 by "execute", a player location
# of 999, a player of 999) act as no object: "write" and macros write the word, "ensure",
# "set", "move" and "proxy" refuse or pass the word on, object.function names do not expand,
# conditions test nothing, and "look", "travel", the per-turn functions and the grammar
# matcher's names go on without reading a record that does not exist.
=== game
location hall Hall
north hall
{eachturn
write "[hall turn]^"
}
{look
write "Hall.^"
}
object me me
player
object lamp brass lamp
{examine
write "[examine_lamp]^"
}
grammar take *present >take
grammar l >l
grammar n >n
grammar i >i
grammar u >u
grammar fix >fix
grammar t >t
{+intro
execute +probe 999
}
{+probe
write noun4 "|" noun4{the} "|" noun4(parent) "^"
ensure noun4 has CLOSED
set noun4(parent) = 1
move noun4 to hall
move lamp to noun4
execute noun4.examine
proxy "take " noun4
write "a"
if noun4 hasnt CLOSED
write "+"
endif
write " b"
if noun4 is *present
write "+"
endif
write " c"
if noun4 isnt *here
write "+"
endif
write " d"
if noun4 grandof lamp
write "+"
endif
write " e"
if lamp grandof noun4
write "+"
endif
write " f"
if noun4 is *anywhere
write "+"
endif
write "^"
set noun4 = lamp
execute noun4.examine
}
{+eachturn
write "[turn]^"
}
{+l
look
}
{+n
travel north
}
{+i
write here "|" here(parent) "^"
}
{+u
set me(parent) = 999
}
{+fix
set here = hall
}
{+t
set player = 999
set here = hall
ensure here has CLOSED
}
=== input
u
l
n
i
fix
l
t
l
n
i
=== output
noun4|noun4{the}|noun4(parent)

ERROR: In function "+probe",  reference to unknown object "noun4".

ERROR: In function "+probe", reference to undefined container "noun4(parent)".

ERROR: In function "+probe", reference to undefined object "noun4".

ERROR: In function "+probe", reference to undefined object "noun4".
You can not see any such things as "noun4".
a+ b c+ d e f+
[examine_lamp]
[turn]

>[turn]

>[turn]

>You can't go that way.

>here|here(parent)
[turn]

>[hall turn]
[turn]

>Hall.
[hall turn]
[turn]

>
ERROR: In function "+t", reference to undefined container "here".

ERROR: In function "+t",  reference to unknown object "here".
[turn]

>[turn]

>You can't go that way.

>here|here(parent)
[turn]

>END OF FILE
