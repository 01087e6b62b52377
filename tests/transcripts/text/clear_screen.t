# "clear" writes screen_depth + 1 line feeds directly: text waiting in the chunk stays there
# and the pager's line count is not changed, so the prompt still comes after 9 counted lines
# at a depth of 10.
=== config
lines 10
=== game expand
location hall Hall
object me me
player
{+intro
@repeat 5 write "line {n}^"
write "pending"
clear
write " after^"
@repeat 4 write "more {n}^"
}
=== input
x
=== output expand
line 1
line 2
line 3
line 4
line 5
@repeat 11
pending after
more 1
more 2
more 3
                              ---[PRESS ENTER]---
more 4

>A fiendishly clever move.

>END OF FILE
