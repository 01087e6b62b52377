# A transcript file that cannot be opened (here a folder) is reported once, and play goes on
# without one.
=== config
transcript notes
=== file notes/keep
=== game
location hall Hall
object me me
player
{+intro
write "Hello.^"
}
=== input
=== output

ERROR: Unable to open transcript file "notes"; play goes on without one.
Hello.

>END OF FILE
