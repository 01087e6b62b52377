# A game file with carriage return and line feed at every line end loads and runs as
# if it had line feeds alone: names, numbers and the function bodies found by position.
=== game escaped
location hall Hall\r
object lamp brass lamp\r
mass 7\r
long "A lamp."\r
object me me\r
player\r
{+intro\r
write "lamp " lamp(mass) lamp{names} "^"\r
execute +third\r
look\r
}\r
{+second +third\r
write "third runs^"\r
}\r
=== output
lamp 7 brass lamp
third runs

A lamp.

>END OF FILE
