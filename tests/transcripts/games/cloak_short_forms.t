# The words players type: one-letter directions, x, i, l and get beside examine,
# inventory, look and take, and both ways of taking off, putting on and hanging the cloak;
# the point for hanging it is given once.
=== bundled cloak.narv
=== input
x cloak
i
w
take off cloak
x hook
put cloak on hook
l
examine hook
get cloak
put on cloak
remove cloak
wear cloak
hang cloak
take cloak off hook
wear cloak
inventory
u
d
e
s
n
score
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

>A handsome cloak of black velvet, lined with satin. The velvet is so deep that
it seems to soak up the light around it. You are wearing it.

>You are carrying:
  a black velvet cloak (being worn)

>
Cloakroom
A narrow room lined with wooden panelling. Every peg has been taken down but
one, a small brass hook screwed into the wall. The only way out is back east.

>You take off the cloak.

>A small brass hook, polished by years of coats and shawls.

>You hang the cloak on the hook.

[YOUR SCORE JUST WENT UP BY 1 POINT]

>
Cloakroom
A narrow room lined with wooden panelling. Every peg has been taken down but
one, a small brass hook screwed into the wall. The only way out is back east.

Your black velvet cloak hangs from the hook.

>A small brass hook, polished by years of coats and shawls. Your cloak hangs
from it.

>Taken.

>You put on the cloak.

>You take off the cloak.

>You put on the cloak.

>You take off the cloak and hang it on the hook.

>Taken.

>You put on the cloak.

>You are carrying:
  a black velvet cloak (being worn)

>You can't go that way.

>You can't go that way.

>
Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>
Darkness
It is pitch dark in here. You cannot see a thing, though there is a faint
glimmer of light back to the north.

>
Foyer of the Opera House
You stand in a wide hall hung with crimson and gold, its floor a chequerboard
of black and white marble. Doors lead south and west. The main doors to the
north open onto the street, where you have just left the rain behind.

>You have scored 1 out of a possible 2, in 19 moves.

>END OF FILE
