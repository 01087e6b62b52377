# A game file that is not found as typed is opened under the configured path prefix; the name
# given as an argument is not asked for and no banner is shown.
=== config
path stories/
=== file stories/cave.narv
location cave Cave
object me me
player
{+intro
write "In the cave.^"
}
=== args
cave.narv
=== output
In the cave.

>END OF FILE
