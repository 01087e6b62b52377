# Started without a game file name, narv clears the screen (depth + 1 line feeds), shows the
# banner and asks for the name; an empty line ends the program with status 1.
=== args
=== input

=== output expand
@repeat 26
NARV Interpreter version 1.0.0
Copyright (C) 2026 the NARV developers; free software under the MIT licence.
ENTER NAME OF GAME FILE: 
ERROR: No game file specified, can't continue.
=== status
1
