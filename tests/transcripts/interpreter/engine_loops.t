# Both loop forms. "until" before any "repeat" and "until" with too few words are reported;
# repeat ... until runs its body at least once and goes round until the condition holds;
# loop ... endloop visits every object number in order with noun3, leaves noun3 at 0, and a
# further "endloop" (also the outer one after an inner loop of the same function) finds no loop.
=== game
location hall Hall
object me me
player
object lamp lamp
object key key
variable i
{+intro
until i = 0
until i
repeat
write "once^"
until 1 = 1
repeat
set i + 1
write i
until i = 3
write "^"
loop
write noun3 " "
endloop
write "[" noun3 "]^"
endloop
loop
write "(" noun3 ")"
loop
endloop
write "!"
endloop
write "^"
}
=== output

ERROR: In function "+intro", 'until' command without matching 'repeat' command.

ERROR: In function "+intro", "until" command with insufficient parameters.
once
123
hall me lamp key [noun3]

ERROR: In function "+intro", 'endloop' command without matching 'loop' command.
(hall)!
ERROR: In function "+intro", 'endloop' command without matching 'loop' command.


>END OF FILE
