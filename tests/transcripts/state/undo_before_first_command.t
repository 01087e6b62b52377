# Before the first command line has taken its snapshot, the snapshot holds the game as start-up
# left it: an undo that the game's own move count allows at once brings back the values that
# "+intro" and "+eachturn" set, not the declared ones. After a restart it holds the game as the
# new "+intro" left it.
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
object coin gold coin
variable n 1
grammar show >show
{+intro
set n = 2
set TOTAL_MOVES = 3
move coin to me
}
{+eachturn
set n + 10
}
{+show
set TIME = 0
write "n " n ", moves " TOTAL_MOVES ", coin in " coin(parent) "^"
}
=== input
undo
show
restart
y
undo
show
=== output

>Previous move undone.

Hall.

>n 12, moves 3, coin in 2

>
Are you sure you want to restart? >
Restarting...

>Previous move undone.

Hall.

>n 2, moves 3, coin in 2

>END OF FILE
