# A typed game file name is also tried under the configured path prefix when it does not open
# as typed; the line feed of the typed line is no part of either name.
=== config
path stories/
lines 10
=== file stories/cave.narv
location cave Cave
object me me
player
{+intro
write "In the cave.^"
}
=== args
=== input
cave.narv
=== output expand
@repeat 11
NARV Interpreter version 1.0.0
Copyright (C) 2026 the NARV developers; free software under the MIT licence.
ENTER NAME OF GAME FILE: In the cave.

>END OF FILE
