# Without an argument, the typed name (taken without its line feed) is opened and the game runs;
# the pager's count restarts after the name, so the banner lines do not count.
=== config
lines 10
=== game
location hall Hall
object me me
player
{+intro
write "1^2^3^4^5^6^7^8^"
}
=== args
=== input
game.narv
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

>END OF FILE
