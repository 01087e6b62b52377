# Two turns spent in the dark bar with the cloak trample the message: the cloak is
# dropped in the cloakroom (and listed there), and reading in the lit bar loses.
=== bundled cloak.narv
=== input
s
i
l
n
w
drop cloak
l
e
s
read message
q
=== output noeol

The rain has followed you all the way from the tram stop, but at last you are
under cover, shaking the water from your cloak.

                               THE VELVET CLOAK
                         a short demonstration of NARV

(Type help for the commands this game knows, or hint when you are stuck.)

Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>
Darkness
It is pitch dark in here. You cannot see a thing, though there is a faint
glimmer of light back to the north.

>You are carrying:
  a black velvet cloak (being worn)
You blunder about in the dark, scuffing the sawdust under your feet.

>
Darkness
It is pitch dark in here. You cannot see a thing, though there is a faint
glimmer of light back to the north.
You blunder about in the dark, scuffing the sawdust under your feet.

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

>
Cloakroom
A narrow room lined with wooden panelling. Every peg has been taken down but
one, a small brass hook screwed into the wall. The only way out is back east.

Your black velvet cloak lies in a heap on the floor.

>
Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>
Foyer Bar
A low room that smells of spilt beer, far rougher than the gilded foyer to the
north would lead you to expect. Nobody is here, but somebody has written a
message in the sawdust that covers the floor.

>The sawdust has been scuffed about so much that only a few scattered letters of
the message remain. You can just make out the words:

                             *** You have lost ***

You have scored 0 out of a possible 2, in 10 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>
