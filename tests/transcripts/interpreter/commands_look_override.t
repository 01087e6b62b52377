# "look" inside a body describes the location in a frame: the body goes on after it with its
# own name and levels, although the look function ended inside an open block. "override"
# runs the command's override function, else its default function, and ends the body with
# success when one of them succeeds; when both decline the body goes on (and here declines).
=== game
location hall Hall
{look
write "Hall.^"
if 1 = 2
}
object me me
player
object lamp lamp
{rub_override
if mode = 1
write "[override]^"
break
endif
write "[override declines]^"
break false
}
variable mode
grammar l >l
grammar rub *present >rub
grammar mode $integer >mode
{+l
look
bogus
if 1 = 1
look
write "still in block^"
endif
}
{+mode
set mode = $integer
}
{+rub
write "[+rub]^"
override
write "[after override]^"
break false
}
{+default_rub
if mode = 2
write "[default]^"
break
endif
break false
}
=== input
l
mode 1
rub lamp
mode 2
rub lamp
mode 3
rub lamp
=== output

>Hall.

ERROR: In function "+l", unknown command "bogus".
Hall.
still in block

>
>[+rub]
[override]

>
>[+rub]
[override declines]
[default]

>
>[+rub]
[override declines]
[after override]

ERROR: Attempt to execute unknown function "+rub".

>END OF FILE
