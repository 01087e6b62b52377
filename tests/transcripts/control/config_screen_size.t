# The keys "columns" and "lines" set the screen size: text wraps at 40 columns and, with 12
# lines, the pager prompt (centred at 40) comes after 11 counted lines.
=== config
columns 40
lines 12
=== game expand
location hall Hall
object me me
player
variable w
variable d
{+intro
set w = screen_width
set d = screen_depth
write "w " w ", d " d "^"
write "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk^"
@repeat 9 write "line {n}^"
}
=== input
x
=== output
w 40, d 12
aaaa bbbb cccc dddd eeee ffff gggg hhhh
iiii jjjj kkkk
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
          ---[PRESS ENTER]---
line 9

>A fiendishly clever move.

>END OF FILE
