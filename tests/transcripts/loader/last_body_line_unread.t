# A body that runs to the end of the file stops before a last line without a line
# feed: that line is never performed.
=== game noeol
location hall Hall
object me me
player
{+intro
write "first^"
write "second^"
write "never^"
=== output
first
second

>END OF FILE
