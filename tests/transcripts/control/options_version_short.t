# "-V" is "--version" too.
=== args
-V
=== output
NARV Interpreter version 1.0.0
