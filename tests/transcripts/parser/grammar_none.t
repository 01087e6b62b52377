# A game without any grammar refuses every command word and takes no time.
=== game
location hall Hall
object me me
player
{+eachturn
write "Tick.^"
}
=== input
look
=== output
Tick.

>You can't use the word "look" in that context.

>END OF FILE
