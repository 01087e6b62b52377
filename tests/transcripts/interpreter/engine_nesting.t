# After "execute" the caller goes on with the line after it, with its own levels, its own
# repeat position and its own name in messages, although the callee ran its own
# repeat ... until and ended inside an open "if"; the variables, ARGUMENT, noun4, noun1 and
# the captured text stay as the callee left them.
=== game
location hall Hall
object me me
player
object lamp lamp
variable v 1
variable i
variable w
grammar say $text >say
{+intro
repeat
set i + 1
if 1 = 1
execute +callee 7
set w = noun4
write "caller " i ":" v ":" ARGUMENT ":" w
bogus
else
write "X^"
endif
until i = 2
write noun1 ":" $text "^"
}
{+callee
repeat
set v + 1
until 1 = 1
set ARGUMENT + 1
proxy "say hello"
set noun1 = lamp
if 1 = 2
}
{+say
write "said^"
}
=== output
said
caller 1:2:8:7
ERROR: In function "+intro", unknown command "bogus".
said
caller 2:3:8:7
ERROR: In function "+intro", unknown command "bogus".
lamp:hello

>END OF FILE
