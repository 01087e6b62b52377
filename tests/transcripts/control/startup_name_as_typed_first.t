# The name as typed is tried before the prefixed one: a file in the current directory wins over
# one of the same name under the configured path.
=== config
path stories/
=== file stories/game.narv
location cave Cave
object me me
player
{+intro
write "Under the path.^"
}
=== game
location hall Hall
object me me
player
{+intro
write "As typed.^"
}
=== output
As typed.

>END OF FILE
