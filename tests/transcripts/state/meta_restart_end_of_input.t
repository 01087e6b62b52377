# The end of input while the restart question waits for its answer ends the program with
# "END OF FILE" and status 0; nothing is restarted.
=== game
location hall Hall
object me me
player
{+intro
write "Intro.^"
}
=== input
restart
=== output
Intro.

>
Are you sure you want to restart? >END OF FILE
=== status
0
