# Where the grammar wants an object and the explanation when it is not there: a coin in an
# open bag held by the player is not held but is here; a held lamp is not "here"; a sword
# held by a possessive guard with a proper name is refused for "*present" and "*here" but
# not "*anywhere"; a gem in a closed box, named again by "it", is not seen.
=== game
location hall Hall
object me me
player
object lamp lamp
object bag bag
object coin coin
object guard guard
has POSSESSIVE ANIMATE
short name bob
object sword sword
object box box
object gem gem
grammar hold *held >hold
grammar find *here >find
grammar get *present >get
grammar seek *anywhere >seek
{+intro
move lamp to me
move bag to me
move coin to bag
move sword to guard
move gem to box
ensure box has CLOSED
}
{+hold
write "hold " noun1 "^"
}
{+find
write "find " noun1 "^"
}
{+get
write "get " noun1 "^"
}
{+seek
write "seek " noun1 "^"
}
=== input
hold lamp
hold coin
find lamp
find coin
get sword
find sword
seek sword
seek gem
find it
get it
hold it
=== output

>hold lamp

>You are not holding the coin.

>That will be a bit hard while you're holding the lamp.

>find coin

>Bob currently has the sword.

>Bob currently has the sword.

>seek sword

>seek gem

>You don't see the gem here.

>You don't see the gem here.

>You are not holding the gem.

>END OF FILE
