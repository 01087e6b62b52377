# An outer loop whose body calls a function that runs a loop of its own (to its end, or left
# by "break") goes on with its own counter instead of starting its objects over; a called
# function that only changes noun3 moves the outer loop on, since noun3 is a noun cell.
=== game
location hall Hall
object me me
player
object lamp lamp
object key key
{+intro
loop
write noun3 ";"
execute +inner
endloop
write "^"
loop
write noun3 ";"
execute +partial
endloop
write "^"
loop
write noun3 ";"
execute +jump_ahead
endloop
write "^"
}
{+inner
loop
endloop
}
{+partial
loop
break
}
{+jump_ahead
if noun3 = 1
set noun3 = 3
endif
}
=== output
hall;me;lamp;key;
hall;me;lamp;key;
hall;key;

>END OF FILE
