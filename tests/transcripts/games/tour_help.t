# Help and about take no time, and each hint fits the step of the puzzle the player is
# at: asked again for the same step it says more plainly what to do, and the next step
# starts again with the gentle one. The hints follow the whole walk to the gallery.
=== bundled tour.narv
=== input
help
about
hint
n
take key
2
e
unlock cupboard with key
open cupboard
take lantern
take matches
hint
hints
d
light lantern
hint
hint
turn dial to 1887
hint
open chest
hint
take lens
hint
hint
u
search coat
w
say petrel
hint
unlock door with iron key
hint
open door
n
u
hint
put lens in lamp
hint
light lamp
hint
score
out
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

>Type what you want to do as a short command and press Enter: look, examine
bell, take key, north. This game knows these words:
  look (l), examine (x), look at, look in, search, read, inventory (i)
  take (get), take ... from, drop, put ... in, open, close, unlock ... with
  light, wear, remove, sit on, stand up, listen, ring, enter, leave
  say ... (to ...), ask ... about ..., give ... to ..., turn dial to ...
  north, south, east, west, up, down, in, out (n, s, e, w, u, d)
  wait (z), brief, full, score, hint, about, help
These work in every game: save and restore (with a name if you like: save
cellar), undo (takes back one move), again (g), restart, quit (q) and info.
At a terminal the arrow keys edit the line you type, and Up and Down bring back
your earlier commands.

>Last Light at Gannet Rock: a tour of the NARV language.

Tam has kept the light on Gannet Rock for forty years. Tomorrow a machine takes
over, and tonight he has asked you to light the great lamp by hand one last
time. There are 7 points to score.

The game comes with the NARV interpreter and uses most of its language: read
tour.narv beside the author's guide, language.md.

>The cellar under the cottage is pitch dark. You will need a light, and
something to light it with.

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

>You have the lantern and the matches: light the lantern.

>You have the lantern and the matches: light the lantern.

>
Darkness
It is too dark to see. Steps lead back up.

>You strike a match and light the lantern.

Cellar
A low vault cut into the rock, cold and damp. An old sea chest stands against
the far wall. Steps lead up.

>The sea chest in the cellar opens on a year. Which year would matter most to a
lighthouse?

>The plaque in the yard says when the light was first lit: turn the dial to that
year.

>You turn the dial to 1887. Something inside the chest goes clunk.

>The chest is unlocked now: open it.

>You open the sea chest.

>The lens of the great lamp lies in the open chest: take it.

>Taken.

[YOUR SCORE JUST WENT UP BY 2 POINTS]

>Tam gives the tower key only to someone who knows the old word. Somebody in the
cottage has written it down.

>Search the oilskin coat in the cottage and read what you find there. Then say
the name to Tam.

>
Keeper's Cottage
The kitchen. The trapdoor leads down; the door is west.
On the table is a logbook.

An oilskin coat hangs by the door.

A tabby cat is asleep by the stove.

>In the pocket of the oilskin coat you find a letter.

[YOUR SCORE JUST WENT UP BY 1 POINT]

>
Lighthouse Yard
The yard, with the tower north and the cottage east.

Tam the keeper is here, leaning on the wall and watching the sea.

Gulls wheel and cry overhead.

>Tam's face softens. "The Petrel. Not many remember her." He unhooks the iron
key from his belt and gives it to you.

[YOUR SCORE JUST WENT UP BY 1 POINT]

>Unlock the tower door with the iron key, and open it.

>You unlock the tower door with the iron key.

>Unlock the tower door with the iron key, and open it.

>You open the tower door.

>
Tower Stairs
Iron stairs spiral up inside the tower. The door is south.

>
Lamp Room
A glass room at the top of the tower, around the great lamp. A door leads out
to the gallery.

The sun slips into the sea. It is night.

>Climb to the top of the tower and put the lens in the lamp.

>You set the lens into its cradle in the lamp.

>Light the lamp. You will need the matches.

>You light the wick. The lens gathers the flame into a beam that sweeps out over
the sea. Gannet Rock Light is burning for the last time.

[YOUR SCORE JUST WENT UP BY 2 POINTS]

The gallery door stands open.

>Step out onto the gallery and see the light burn.

The gallery door stands open.

>You have scored 6 of 7 points (85%) in 22 moves.

The gallery door stands open.

>
Gallery
A narrow iron gallery rings the top of the tower. The beam of the great lamp
sweeps out across the water.

Stars are coming out over the sea.

Far below, Tam raises his cap to you.

[YOUR SCORE JUST WENT UP BY 1 POINT]

You have scored 7 of 7 points (100%) in 23 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>
