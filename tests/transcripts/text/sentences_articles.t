# The name writers: "the" replaces any article of the object's own, the list form uses it as
# stored (an empty one leaves a leading blank), only the exact article "name" marks a proper
# name, and capitalising changes only a lower-case first letter.
=== game
location hall Hall
object me me
player
object bob bob
short name bob
object water water
short a water
object prize prize
short name "1st prize"
object thing thing
short "" thing
object dog dog
short Name dog
{+intro
write "[" bob{the} "] [" bob{The} "] [" bob{list} "] [" bob{List} "]^"
write "[" water{the} "] [" water{list} "] [" water{List} "]^"
write "[" prize{The} "] [" prize{List} "]^"
write "[" thing{list} "] [" thing{The} "]^"
write "[" dog{list} "] [" dog{the} "]^"
}
=== output
[bob] [Bob] [bob] [Bob]
[the water] [a water] [A water]
[1st prize] [1st prize]
[ thing] [The thing]
[Name dog] [the dog]

>END OF FILE
