# The whole tour to its end: the password given to the keeper, the tower, the gallery
# fogbound until the lamp burns, the lens fixed in the lamp, night falling on the way.
# The end-of-game question is answered three times: R restores the game saved in the
# lamp room (the name typed as it was saved, in the configured folder ./), U takes
# back the last move, S starts again.
=== bundled tour.narv
=== config
bookmarks ./
=== input
n
take key
2
e
unlock cupboard with key
open cupboard
take lantern
search coat
read letter
take matches
d
light lantern
turn dial to 1887
open chest
take lens
u
w
say petrel to keeper
unlock door with iron key
open door
n
u
out
in
put lens in lamp
take lens
light lamp
save final
out
r
final
out
u
out
s
quit
y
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

>
Lighthouse Yard
A cobbled yard behind a low wall. The white tower rises to the north; the
keeper's cottage is east. A ship's bell hangs from a post, and a brass plaque
is set into the tower wall.

Tam the keeper is here, leaning on the wall and watching the sea.

A small brass key lies on the cobbles.

Gulls wheel and cry overhead.

>Are you referring to:
  [1] the iron key
  [2] the brass key

Type the number of the object >
Taken.

>
Keeper's Cottage
A snug kitchen that smells of pipe smoke and paraffin. A cupboard stands
against one wall, an oilskin coat hangs by the door, and a trapdoor leads down.
On the table are some matches.
On the table is a logbook.

An oilskin coat hangs by the door.

A tabby cat is asleep by the stove.

The tabby cat opens one eye, looks at you, and goes back to sleep.

>You unlock the cupboard with the brass key.

>You open the cupboard.

>Taken.

>In the pocket of the oilskin coat you find a letter.

[YOUR SCORE JUST WENT UP BY 1 POINT]

>A letter to Tam from the lighthouse board, folded many times. Someone has
written in the margin: "Whoever knows the name of the first supply boat, the
Petrel, may be trusted with the tower."

>Taken.

>
Darkness
It is too dark to see. Steps lead back up.

>You strike a match and light the lantern.

Cellar
A low vault cut into the rock, cold and damp. An old sea chest stands against
the far wall. Steps lead up.

>You turn the dial to 1887. Something inside the chest goes clunk.

>You open the sea chest.

>Taken.

[YOUR SCORE JUST WENT UP BY 2 POINTS]

>
Keeper's Cottage
The kitchen. The trapdoor leads down; the door is west.
On the table is a logbook.

An oilskin coat hangs by the door.

A tabby cat is asleep by the stove.

>
Lighthouse Yard
The yard, with the tower north and the cottage east.

Tam the keeper is here, leaning on the wall and watching the sea.

Gulls wheel and cry overhead.

>Tam's face softens. "The Petrel. Not many remember her." He unhooks the iron
key from his belt and gives it to you.

[YOUR SCORE JUST WENT UP BY 1 POINT]

>You unlock the tower door with the iron key.

>You open the tower door.

>
Tower Stairs
Iron stairs spiral up inside the tower. The door is south.

The sun slips into the sea. It is night.

>
Lamp Room
A glass room at the top of the tower, around the great lamp. A door leads out
to the gallery.

>
Gallery
Fog presses in on every side. You cannot even see the rail.

>
Lamp Room
A glass room at the top of the tower, around the great lamp. A door leads out
to the gallery.

>You set the lens into its cradle in the lamp.

>The lens is fixed in its cradle now.

>You light the wick. The lens gathers the flame into a beam that sweeps out over
the sea. Gannet Rock Light is burning for the last time.

[YOUR SCORE JUST WENT UP BY 2 POINTS]

The gallery door stands open.

>Game saved.

The gallery door stands open.

>
Gallery
A narrow iron gallery rings the top of the tower. The beam of the great lamp
sweeps out across the water.

Stars are coming out over the sea.

Far below, Tam raises his cap to you.

[YOUR SCORE JUST WENT UP BY 1 POINT]

You have scored 7 of 7 points (100%) in 27 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
The gallery door stands open.

>
Gallery
A narrow iron gallery rings the top of the tower. The beam of the great lamp
sweeps out across the water.

Stars are coming out over the sea.

Far below, Tam raises his cap to you.

[YOUR SCORE JUST WENT UP BY 1 POINT]

You have scored 7 of 7 points (100%) in 27 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>Previous move undone.


Lamp Room
A glass room at the top of the tower, around the great lamp. A door leads out
to the gallery.
The lens is in its cradle.

The gallery door stands open.

>
Gallery
A narrow iron gallery rings the top of the tower. The beam of the great lamp
sweeps out across the water.

Stars are coming out over the sea.

Far below, Tam raises his cap to you.

[YOUR SCORE JUST WENT UP BY 1 POINT]

You have scored 7 of 7 points (100%) in 27 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...


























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

>
Are you sure you want to quit? >
You have scored 0 of 7 points (0%) in 0 moves.
