# Noun phrases: name words in any order; the share of an object's names that the phrase
# covers decides between objects; a phrase ends before a grammar word and fails as a whole
# on a word that is neither. Absent objects drop out first, then those outside the scope of
# the position; when none is in scope the last present one is taken and the scope test
# explains. "*anywhere" reaches what is not present.
=== game
location hall Hall
object me me
player
object ball ball
object redball red ball
short a "red ball"
object coin1 coin
short a "copper coin"
parent me
object pebble1 grey pebble
short a "grey pebble"
parent me
object pebble2 white pebble
short a "white pebble"
parent me
object box box
object guard guard
has POSSESSIVE
object sword sword
parent guard
location cellar Cellar
object coin2 coin
object ghost ghost
grammar take *present >take
grammar drop *held >drop
grammar put *held in *here >put
grammar push *here >push
grammar find *anywhere >find
{+take
move noun1 to player
write "You take " noun1{the} ".^"
}
{+drop
move noun1 to here
write "You drop " noun1{the} ".^"
}
{+put
move noun1 to noun2
write "You put " noun1{the} " in " noun2{the} ".^"
}
{+push
write "You push " noun1{the} ".^"
}
{+find
write "You find " noun1{the} ".^"
}
=== input
take ball
push ball
take ball red
put red ball in box
take ball quickly
drop coin
push pebble
drop white pebble
drop pebble
take sword
find sword
find ghost
take ghost
=== output

>You take the ball.

>That will be a bit hard while you're holding the ball.

>You take the red ball.

>You put the red ball in the box.

>You can not see any such things as "ball quickly".

>You drop the copper coin.

>That will be a bit hard while you're holding the white pebble.

>You drop the white pebble.

>You drop the grey pebble.

>The guard currently has the sword.

>You find the sword.

>You find the ghost.

>You can not see any such things as "ghost".

>END OF FILE
