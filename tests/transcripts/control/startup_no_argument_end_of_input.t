# Without an argument, a name that reaches the end of input before its line feed counts as an
# empty line: the existing game file is not opened and the program ends with status 1.
=== game
location hall Hall
object me me
player
{+intro
write "The game started.^"
}
=== args
=== input noeol
game.narv
=== output expand
@repeat 26
NARV Interpreter version 1.0.0
Copyright (C) 2026 the NARV developers; free software under the MIT licence.
ENTER NAME OF GAME FILE: 
ERROR: No game file specified, can't continue.
=== status
1
