# Control keys typed into the game file name are dropped, so the name opens the game. An arrow
# key pressed at the pager counts as the pager's one key: the rest of its sequence is dropped
# too and does not become a command, which leaves only the line feed, an empty command.
=== config
lines 10
=== game
location hall Hall
object me me
player
grammar say $text >say
{+say
write "[" $text "]^"
}
{+intro
write "1^2^3^4^5^6^7^8^9^10^11^12^"
}
=== args
=== input escaped
\x1b[Dgame\x01.narv\x1b[C\x1bOS
\x1b[D
say ok
=== output expand
@repeat 11
NARV Interpreter version 1.0.0
Copyright (C) 2026 the NARV developers; free software under the MIT licence.
ENTER NAME OF GAME FILE: 1
2
3
4
5
6
7
8
9
                              ---[PRESS ENTER]---
10
11
12

>A fiendishly clever move.

>[ok]

>END OF FILE
