# Every counted load-time message names its line; the first pass reports before the
# second, each in line order, and the count comes last. Value words that name nothing
# in element lines are reported by value resolution and are not counted. A header with
# a blank after its brace, before any object, reports both of its object functions.
=== game
has DARK
{ +fine look
write "never"
}
variable
constant lonely
synonym
synonym alone
filter
grammar
constant far 13
location hall Hall
has DARK bogus LUMINOUS
has
north
south nowhere_land
short the
long
mass
far 5
colour red
}
 {+hidden
bogus2
 }
east here
object me me
mass gibberish
counter self
player
=== config
lines 200
=== output

ERROR: In line 2, non-global function before object or location.

ERROR: In line 2, non-global function before object or location.

ERROR: In line 5, "variable" keyword with insufficient parameters.

ERROR: In line 6, "constant" keyword with insufficient parameters.

ERROR: In line 7, "synonym" keyword with insufficient parameters.

ERROR: In line 8, "synonym" keyword with insufficient parameters.

ERROR: In line 9, "filter" keyword with insufficient parameters.

ERROR: In line 10, "grammar" keyword with insufficient parameters.

ERROR: In line 1, "has" property before any object or location.

ERROR: In line 13, unknown keyword "bogus".

ERROR: In line 14, "has" keyword with insufficient parameters.

ERROR: In line 15, "north" keyword with insufficient parameters.

ERROR: In line 16, reference to undefined item "nowhere_land".

ERROR: In line 17, "short" keyword with insufficient parameters.

ERROR: In line 18, "long" keyword with insufficient parameters.

ERROR: In line 19, "mass" keyword with insufficient parameters.

ERROR: In line 20, constant "far" names no element (13).

ERROR: In line 21, unknown keyword "colour".

ERROR: In line 22, unknown keyword "}".

ERROR: In line 23, unknown keyword "{+hidden".

ERROR: In line 24, unknown keyword "bogus2".

ERROR: In line 25, unknown keyword "}".

ERROR: In line 26, reference to undefined item "here".

ERROR: In function "(game file)", reference to undefined container "gibberish".

ERROR: In function "(game file)", reference to undefined container "self".
23 errors detected.
=== status
48
