# Forty frames at once work; the forty-first nested call ends the program with the overflow
# message and status 45. Text still waiting for its line end is not shown.
=== game
location hall Hall
object me me
player
variable depth
variable limit 40
{+intro
execute +deep
write depth "^"
set depth = 0
set limit = 41
write "waiting for its line end"
execute +deep
write "X^"
}
{+deep
set depth + 1
if depth < limit
execute +deep
endif
}
=== output
40
^ERROR: Stack overflow.^
=== status
45
