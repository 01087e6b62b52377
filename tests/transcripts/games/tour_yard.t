# A first walk round the tour game: the quay and its refused way south, the numbered
# question between two keys (one of them held by the keeper), pronouns and reflexives in
# questions to the keeper, $text answers, again, hidden markup, proxied moves (enter tower
# names the door, which leads north), and leaving by boat, which shows the score and asks
# the end-of-game question.
=== bundled tour.narv
=== input
s
examine boat
n
take key
2
take key
1
examine tam
ask him about lens
ask keeper about himself
ask keeper about bell
give key to tam
ring bell
g
identify plaque
identify yard
read plaque
n
say hello
say petre
say fish
open door
unlock door with key
examine door
enter tower
enter cottage
w
s
leave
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

>Only the sea lies that way. When you want to go home, enter the boat; that ends
your visit.

>The rowing boat looks much as you would expect.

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

>Are you referring to:
  [1] the iron key
  [2] the brass key

Type the number of the object >
Tam currently has the iron key.

>A weathered old man in a fisherman's jersey. A large iron key hangs from his
belt.

>"The lens? In the sea chest, down the cellar. The chest opens on the year the
light was first lit."

>"Forty years on this rock," says Tam. "Forty years, and tomorrow a machine."

>Tam puffs at his pipe. "Isn't the ship's bell something you can work out for
yourself?"

>"Does the brass key look like something I need?" asks Tam.

>CLANG!

>CLANG! CLANG!
Tam covers his ears. "Enough! I'm right here."

>A brass plaque is "plaque", number 7 of 29, in Lighthouse Yard. It answers to
plaque brass (+plaque+brass).

>Lighthouse Yard is "yard", number 5 of 29, in nothing. It answers to yard
(+yard).

>GANNET ROCK LIGHT. First lit 1887.

>The tower door is closed.

>"Evening," says Tam.

>"Close," says Tam, "but that's not her name."

>Tam shakes his head.

>The tower door is locked.

>The brass key doesn't fit.

>A heavy door of salt-bleached oak with a large iron lock.

>The tower door is closed.

>
Keeper's Cottage
A snug kitchen that smells of pipe smoke and paraffin. A cupboard stands
against one wall, an oilskin coat hangs by the door, and a trapdoor leads down.
On the table are some matches.
On the table is a logbook.

An oilskin coat hangs by the door.

A tabby cat is asleep by the stove.

The tabby cat opens one eye, looks at you, and goes back to sleep.

>
Lighthouse Yard
The yard, with the tower north and the cottage east.

Tam the keeper is here, leaning on the wall and watching the sea.

Gulls wheel and cry overhead.

>
The Quay
The boat rocks at its mooring. The yard is north.

Gulls wheel and cry overhead.

The sun slips into the sea. It is night.

>You climb down into the boat, and the boatman rows you back to the mainland.

You have scored 0 of 7 points (0%) in 21 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>END OF FILE
