# A single counted error is followed by "1 error detected." and status 48; the game
# does not start.
=== game
location hall Hall
object me me
player
flavour sweet
{+intro
write "Started.^"
}
=== output

ERROR: In line 4, unknown keyword "flavour".
1 error detected.
=== status
48
