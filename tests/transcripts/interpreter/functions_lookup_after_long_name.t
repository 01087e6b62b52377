# Regression: after a rewritten name too long to be a function name had found nothing,
# the next lookups of names built in the name buffer failed as well, so the look and the
# each-turn function of the location did not run.
=== game
location LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL Hall
{look
write "look of the hall^"
}
{eachturn
write "tick^"
}
object me me
player
grammar wave >wave
{+wave
write "waving^"
execute here.gggggggggggggggggggggggggggggggggggggggg
look
}
{+intro
execute here.gggggggggggggggggggggggggggggggggggggggg
look
}
=== input
wave
=== output
look of the hall

>waving
look of the hall
tick

>END OF FILE
