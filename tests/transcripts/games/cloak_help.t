# Help, about and the hints take no time, so asking for them in the dark bar scuffs no
# sawdust. The hint fits where the player is in the puzzle (cloak carried, cloak left,
# message trampled), and a second hint at the same point is plainer than the first.
=== bundled cloak.narv
=== input
help
about
hint
s
hint
hint
score
n
w
drop cloak
hint
hint
take cloak
e
s
i
i
hint
=== output

The rain has followed you all the way from the tram stop, but at last you are
under cover, shaking the water from your cloak.

                               THE VELVET CLOAK
                         a short demonstration of NARV

(Type help for the commands this game knows, or hint when you are stuck.)

Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>Type what you want to do as a short command and press Enter: look, examine
cloak, south. This game knows these words:
  look (l), examine (x), look at, read, inventory (i), take (get), pick up
  drop, put down, wear, put on, take off, remove, hang ... on, put ... on
  north, south, east, west (n, s, e, w), up, down (u, d)
  wait (z), score, hint, about, help
These work in every game: save and restore (with a name if you like: save
foyer), undo (takes back one move), again (g), restart, quit (q) and info.
At a terminal the arrow keys edit the line you type, and Up and Down bring back
your earlier commands.

>The Velvet Cloak: a short demonstration of NARV.

A wet night, an opera house, and a cloak of velvet so deep that it swallows the
light. There are 2 points to score, and a few moves will win the game.

The game comes with the NARV interpreter. Its file, cloak.narv, is a good first
read beside the author's guide, language.md.

>The bar to the south is dark only while you have the cloak with you: the velvet
swallows the light. Where do people leave their cloaks at the opera?

>
Darkness
It is pitch dark in here. You cannot see a thing, though there is a faint
glimmer of light back to the north.

>Go to the cloakroom, west of the foyer, and hang the cloak on the hook. And do
not linger in the dark bar: every move there scuffs the sawdust on its floor.

>Go to the cloakroom, west of the foyer, and hang the cloak on the hook. And do
not linger in the dark bar: every move there scuffs the sawdust on its floor.

>You have scored 0 out of a possible 2, in 1 move.

>
Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>
Cloakroom
A narrow room lined with wooden panelling. Every peg has been taken down but
one, a small brass hook screwed into the wall. The only way out is back east.

>You take off the cloak and drop it on the floor.

>Without the cloak, the bar to the south of the foyer is lit. Somebody has left
something there for you to read.

>Go to the bar and read the message in the sawdust.

>Taken.

>
Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>
Darkness
It is pitch dark in here. You cannot see a thing, though there is a faint
glimmer of light back to the north.

>You are carrying:
  a black velvet cloak
You blunder about in the dark, scuffing the sawdust under your feet.

>You are carrying:
  a black velvet cloak
You blunder about in the dark, scuffing the sawdust under your feet.

>The message in the bar has been scuffed past reading. Type restart to try
again, or restore a game you saved.

>END OF FILE
