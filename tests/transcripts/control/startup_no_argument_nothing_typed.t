# Without an argument, input that ends before anything is typed ends the program with status 1.
=== config
lines 12
=== args
=== output expand
@repeat 13
NARV Interpreter version 1.0.0
Copyright (C) 2026 the NARV developers; free software under the MIT licence.
ENTER NAME OF GAME FILE: 
ERROR: No game file specified, can't continue.
=== status
1
