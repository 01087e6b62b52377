# The player's location named at a "*present" position was refused with "The guard currently
# has the hall." once an earlier command had found the sword in a possessive guard: the walk
# for the location itself never sets the container, and the stale one was read. The location
# is in reach wherever the player is.
=== game
location hall hall
object me me
player
object guard guard
has POSSESSIVE
object sword sword
parent guard
grammar get *present >get
{+get
write "get " noun1 "^"
}
=== input
get hall
get sword
get hall
=== output

>get hall

>The guard currently has the sword.

>get hall

>END OF FILE
