# A game without a "player" line may set the player in "+intro"; then the game goes on and
# "+eachturn" runs once before the first prompt.
=== game
location hall Hall
object me me
{+intro
set player = me
write "Intro.^"
}
{+eachturn
write "Each turn.^"
}
=== output
Intro.
Each turn.

>END OF FILE
