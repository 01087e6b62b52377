# The cloak is hung on the hook for the first point; the bar is then lit, and reading the
# untouched message wins with the second point and ends with the end-of-game question.
=== bundled cloak.narv
=== input
north
west
hang cloak on hook
east
south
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

>The storm is still raging out on the street, and you have only just got dry.
You are in no hurry to go back out into it.

>
Cloakroom
A narrow room lined with wooden panelling. Every peg has been taken down but
one, a small brass hook screwed into the wall. The only way out is back east.

>You take off the cloak and hang it on the hook.

[YOUR SCORE JUST WENT UP BY 1 POINT]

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

>The message has been traced in the sawdust in a careful hand. It reads:

                             *** You have won ***

[YOUR SCORE JUST WENT UP BY 1 POINT]

You have scored 2 out of a possible 2, in 5 moves.

Please type S to start again, R to restore, U to undo or Q to quit

>
