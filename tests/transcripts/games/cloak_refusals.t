# The game's refusals: north from the foyer, leaving the cloak anywhere but the
# cloakroom, a hook that is not here, a blocked way in the dark bar, and reading
# without light. In the dark every turn but the way north scuffs the sawdust; the
# score takes no time. Quitting shows the score.
=== bundled cloak.narv
=== input
north
drop cloak
hang cloak
put cloak on hook
south
drop cloak
east
read message
score
north
quit
y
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

>The storm is still raging out on the street, and you have only just got dry.
You are in no hurry to go back out into it.

>This is no place to leave a good cloak lying about. Surely there is a cloakroom
somewhere.

>There is nothing here to hang it on.

>You can not see any such things as "hook".

>
Darkness
It is pitch dark in here. You cannot see a thing, though there is a faint
glimmer of light back to the north.

>This is no place to leave a good cloak lying about. Surely there is a cloakroom
somewhere.
You blunder about in the dark, scuffing the sawdust under your feet.

>You grope your way forward in the dark and bump into something. Better to find
your way back north.

>It is far too dark in here to read anything.
You blunder about in the dark, scuffing the sawdust under your feet.

>You have scored 0 out of a possible 2, in 5 moves.

>
Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>
Are you sure you want to quit? >
You have scored 0 out of a possible 2, in 6 moves.
