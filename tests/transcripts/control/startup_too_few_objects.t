# A game with a single object or location ends after loading with status 43 and the message
# (wrapped at the screen width); the start-up functions do not run.
=== game
location hall Hall
player
{+intro
write "The game started.^"
}
{+before
write "Before.^"
}
=== output

ERROR: A NARV game must contain at least one object to represent the player),
and at least one location for the player to start in).
=== status
43
