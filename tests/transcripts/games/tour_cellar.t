# The dark cellar: before functions refuse taking and looking in the dark, lighting the
# lantern there shows the place, the chest opens on a typed number (with a hint after
# three wrong ones), and "take X from Y" hands over to "take". Saving goes to the
# configured folder; undo takes back one move only, and restoring brings back the saved
# position. The sea chest that holds the lens was scenery that nothing named, so a player
# could not find it: the lit cellar's description names it, its dial says how it is
# worked, and a key offered to it is turned away with a pointer to the dial.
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
take matches
d
take dial
examine chest
turn dial to 1887
light lantern
examine chest
examine dial
unlock chest with key
turn dial to 1234
turn dial to 1234
turn dial to 1234
save cellar
turn dial to 1887
open chest
take lens from chest
take lens
undo
undo
restore cellar
open chest
i
score
again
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

>Taken.

>
Darkness
It is too dark to see. Steps lead back up.

>You grope around in the dark, but find nothing.

>It is too dark to see anything.

>You fumble for the dial in the dark, but cannot find it.

>You strike a match and light the lantern.

Cellar
A low vault cut into the rock, cold and damp. An old sea chest stands against
the far wall. Steps lead up.

>An old sea chest, bound with brass. Instead of a keyhole it has a dial.

>A brass dial of four little number wheels, set into the lid of the chest. You
could turn the dial to a number.

>The chest has no keyhole, only a dial with numbers on it.

>You turn the dial to 1234. Nothing happens.

>You turn the dial to 1234. Nothing happens.

>You turn the dial to 1234. Nothing happens.
Perhaps something on the island records the year you need.

>Game saved.

>You turn the dial to 1887. Something inside the chest goes clunk.

>You open the sea chest.

The sun slips into the sea. It is night.

>Taken.

[YOUR SCORE JUST WENT UP BY 2 POINTS]

>You already have the glass lens.

>Previous move undone.


Cellar
A low vault cut into the rock, cold and damp. An old sea chest stands against
the far wall. Steps lead up.

>Nothing to undo.

>
Cellar
A low vault cut into the rock, cold and damp. An old sea chest stands against
the far wall. Steps lead up.

>The sea chest is locked.

>You are carrying:
  a brass key
  a lantern (lit)
  some matches

The sun slips into the sea. It is night.

>You have scored 0 of 7 points (0%) in 20 moves.

>You have scored 0 of 7 points (0%) in 20 moves.

>END OF FILE
