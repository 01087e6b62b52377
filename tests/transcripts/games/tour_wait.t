# Waiting takes a move like any other: twenty waits, and the night falls as it does after
# twenty moves of play; the score counts them as moves.
=== bundled tour.narv
=== input expand
@repeat 20 z
score
=== output


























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

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

>Time passes.

The sun slips into the sea. It is night.

>You have scored 0 of 7 points (0%) in 20 moves.

>END OF FILE
