# Quitting asks first; "yes" ends the game after the score function runs.
=== game
location hall Hall
object me me
player
{+intro
write "Hello.^"
}
{+score
write "You scored nothing.^"
}
=== input
quit
yes
=== output
Hello.

>
Are you sure you want to quit? >
You scored nothing.
=== status
0
