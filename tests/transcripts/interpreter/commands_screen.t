# "clear" writes screen depth + 1 line feeds directly, leaving pending text alone; "more"
# shows the centred pager prompt and takes one character, so the rest of the typed line is
# the next command (here an empty one).
=== game
location hall Hall
object me me
player
{+intro
write "before^"
write "pending "
clear
write "after^"
more
write "resumed^"
}
=== input
k
=== output
before


























pending after
                              ---[PRESS ENTER]---
resumed

>A fiendishly clever move.

>END OF FILE
