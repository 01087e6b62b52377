# A function that calls itself from inside its loop, the inner call leaving the loop by
# "break", used to make the outer loop jump to the inner counter (its loop stood at the same
# line, so nothing looked changed); the outer loop now goes on with its own counter.
=== game
location hall Hall
object me me
player
object a a
variable depth
{+intro
execute +f
write "^"
}
{+f
loop
write noun3 ";"
if depth = 0
set depth = 1
execute +f
endif
if noun3 = 2
write "(break)"
break
endif
endloop
}
=== output
hall;hall;me;(break)me;(break)

>END OF FILE
