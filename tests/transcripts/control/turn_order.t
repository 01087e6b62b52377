# The per-turn functions run in their order: "+before", "+intro", "+eachturn" at start-up; then
# each pass "+after", the prompt, "+before", the read; after a command that took time
# TOTAL_MOVES grows and "eachturn_" with the location's label and "+eachturn" run. An empty
# line, a comment line and a command that sets TIME to 0 take no time. Text left without "^"
# before the prompt is dropped.
=== game
location hall Hall
{eachturn
write "[eachturn_hall]^"
}
object me me
player
grammar wait >wait
grammar fail >fail
{+wait
write "Time passes.^"
}
{+fail
set TIME = 0
write "Nothing happens.^"
}
{+intro
write "[+intro]^"
}
{+before
write "[+before]^"
}
{+after
write "[+after " TOTAL_MOVES "]^" "lost"
}
{+eachturn
write "[+eachturn]^"
}
=== input
wait

fail
# only a comment
, : ,
wait
=== output
[+before]
[+intro]
[+eachturn]
[+after 0]

>[+before]
Time passes.
[eachturn_hall]
[+eachturn]
[+after 1]

>[+before]
A fiendishly clever move.
[+after 1]

>[+before]
Nothing happens.
[+after 1]

>[+before]
A fiendishly clever move.
[+after 1]

>[+before]
A fiendishly clever move.
[+after 1]

>[+before]
Time passes.
[eachturn_hall]
[+eachturn]
[+after 2]

>[+before]
END OF FILE
