# "again" (or "g") repeats the previous line in full and becomes that line, so a further "again"
# repeats it once more; it takes the time the repeated command takes. Before anything has been
# typed it refuses, and keeps refusing. After an empty line, and after a line that had words
# but all of them filtered, there is nothing worth repeating, and that too lasts until another
# command. A repeated "undo" is an undo right after an undo, which has nothing to undo.
=== game
location hall Hall
object me me
player
variable n 0
filter please
grammar count >count
{+count
set n + 1
write "count " n "^"
}
{+eachturn
write "[tick]^"
}
=== input
again
g
count
again
g

again
again
count
please
again
g
count
undo
again
count
=== output
[tick]

>But you haven't done anything yet!

>But you haven't done anything yet!

>count 1
[tick]

>count 2
[tick]

>count 3
[tick]

>A fiendishly clever move.

>It wasn't so clever as to be worth repeating.

>It wasn't so clever as to be worth repeating.

>count 4
[tick]

>A fiendishly clever move.

>It wasn't so clever as to be worth repeating.

>It wasn't so clever as to be worth repeating.

>count 5
[tick]

>Previous move undone.


>Nothing to undo.

>count 5
[tick]

>END OF FILE
