# Nothing in the configuration file is reported. Keys in capitals and unknown keys are passed
# over, a key without its value changes nothing, a number stops at its first non-digit, a huge
# number is cut to 2147483647 and kept (there is no upper bound), a negative depth is raised to
# 10 at start-up, blank and comment lines are skipped, the last line without a line feed is not
# applied, and a line longer than 79 characters is read in pieces, the second piece
# ("condensed" here) a line of its own.
=== config noeol
significance 4xyz
columns 99999999999
lines -99999999999
COLUMNS 100
Lines 100
columns
lines
frobnicate 3

; a comment line
# this comment is longer than a line of the file can hold, so its tail         condensed
columns 60
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
object coin gold coin
mass 1
variable w
variable d
{+intro
set w = screen_width
set d = screen_depth
write "w " w ", d " d "^"
look
}
=== input
resto
n
=== output
w 2147483647, d 10
Hall.
coin

>
Are you sure you want to restart? >Returning to game.

>END OF FILE
