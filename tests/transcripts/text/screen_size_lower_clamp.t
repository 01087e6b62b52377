# A configured width below 30 becomes 30 and a depth below 10 becomes 10 at start-up: the text
# wraps at 30 and the pager prompt, centred at 30, comes after 9 lines.
=== config
columns 10
lines -5
=== game expand
location hall Hall
object me me
player
variable w
variable d
{+intro
set w = screen_width
set d = screen_depth
write w " " d "^"
write "one two three four five six seven eight^"
@repeat 7 write "line {n}^"
}
=== input
x
=== output
30 10
one two three four five six
seven eight
line 1
line 2
line 3
line 4
line 5
line 6
     ---[PRESS ENTER]---
line 7

>A fiendishly clever move.

>END OF FILE
