# On a screen of 40 columns and 11 lines the game picks its short title and leaves out
# the subtitle; text wraps at 40 columns, and a long description stops at the pager,
# which takes one key and goes on with the rest of the paragraph.
=== bundled tour.narv
=== config
columns 40
lines 11
=== input

n

=== output












              GANNET ROCK
Tomorrow the light on Gannet Rock will
be lit by a machine. Tonight, Tam the
keeper has asked you to light it by
hand, one last time.

(Type help for the commands this game
knows, or hint when you are stuck.)

The Quay
          ---[PRESS ENTER]---
Stone steps climb out of the swell onto
a narrow quay, where the boat that
brought you here rocks at its mooring. A
path leads north to the yard of the
lighthouse.

Gulls wheel and cry overhead.

>
Lighthouse Yard
A cobbled yard behind a low wall. The
white tower rises to the north; the
keeper's cottage is east. A ship's bell
hangs from a post, and a brass plaque is
set into the tower wall.

Tam the keeper is here, leaning on the
          ---[PRESS ENTER]---
wall and watching the sea.

A small brass key lies on the cobbles.

Gulls wheel and cry overhead.

>END OF FILE
