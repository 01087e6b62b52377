# Each pass looks up the per-turn function of the player's parent afresh: a location's
# "eachturn", then, with the player inside an object, that object's "eachturn", and with the
# player in no place at all only "+eachturn". TIME set by the start-up functions makes the first
# pass run the per-turn functions too.
=== game
location hall Hall
{eachturn
write "[hall]^"
}
object me me
player
object chair chair
{eachturn
write "[chair]^"
}
grammar sit >sit
grammar vanish >vanish
{+sit
move me to chair
}
{+vanish
set me(parent) = 0
}
{+intro
set TIME = 1
}
{+eachturn
write "[+eachturn " TOTAL_MOVES "]^"
}
=== input
sit
vanish
=== output
[+eachturn 0]
[hall]
[+eachturn 1]

>[chair]
[+eachturn 2]

>[+eachturn 3]

>END OF FILE
