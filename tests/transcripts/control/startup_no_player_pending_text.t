# Text that the introduction leaves without "^" is still pending when the player check fails;
# the message begins with "^", which first ends that line, so the text is shown, not lost.
=== game
location hall Hall
object lamp lamp
{+intro
write "Once upon"
write " a time"
}
=== output
Once upon a time
ERROR: The variable 'player' must be set to an object in the function
'+eachturn'.
=== status
44
