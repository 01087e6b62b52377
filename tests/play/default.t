# scripts/play with no game file plays the bundled cloak.narv.
=== args
=== input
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

>END OF FILE
