# "--version" prints the version and ends with status 0, before anything else happens: it used
# to be taken for a game file name ("Unable to open game file"). No game is read, not even a
# game file of that name (which opens as ./--version).
=== args
--version
=== file --version
location hall Hall
=== output
NARV Interpreter version 1.0.0
