# The sea chest that holds the lens was scenery that nothing named, so a player could
# not find it: the cellar's description names it, its dial says how it is worked, and
# a key offered to it is turned away with a pointer to the dial.
=== bundled tour.narv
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
light lantern
examine chest
examine dial
unlock chest with key
turn dial to 1887
open chest
look in chest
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

>You strike a match and light the lantern.

Cellar
A low vault cut into the rock, cold and damp. An old sea chest stands against
the far wall. Steps lead up.

>An old sea chest, bound with brass. Instead of a keyhole it has a dial.

>A brass dial of four little number wheels, set into the lid of the chest. You
could turn the dial to a number.

>The chest has no keyhole, only a dial with numbers on it.

>You turn the dial to 1887. Something inside the chest goes clunk.

>You open the sea chest.

>You search the sea chest. A glass lens is there.

>END OF FILE
