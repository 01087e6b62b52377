# Entering the boat at the first location ended the program at once, losing the game
# without a word: it asks the end-of-game question like the other ending. A reply that
# is no choice asks again, U takes the move back, and leaving by boat once more (the
# word leave this time) and answering Q ends the program with status 0.
=== bundled tour.narv
=== input
enter boat
x
u
leave
q
=== output noeol


























                           LAST LIGHT AT GANNET ROCK
                                                    a tour of the NARV language

Tomorrow the light on Gannet Rock will be lit by a machine. Tonight, Tam the
keeper has asked you to light it by hand, one last time.

(Type help for the commands this game knows, or hint when you are stuck.)

The Quay
Stone steps climb out of the swell onto a narrow quay, where the boat that
brought you here rocks at its mooring. A path leads north to the yard of the
lighthouse.

Gulls wheel and cry overhead.

>You climb down into the boat, and the boatman rows you back to the mainland.

You have scored 0 of 7 points (0%) in 1 move.

Please type S to start again, R to restore, U to undo or Q to quit

>Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.


The Quay
Stone steps climb out of the swell onto a narrow quay, where the boat that
brought you here rocks at its mooring. A path leads north to the yard of the
lighthouse.

Gulls wheel and cry overhead.

>You climb down into the boat, and the boatman rows you back to the mainland.

You have scored 0 of 7 points (0%) in 1 move.

Please type S to start again, R to restore, U to undo or Q to quit

>
