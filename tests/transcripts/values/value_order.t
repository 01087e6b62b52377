# A value word is tried in a fixed order: the fixed words hide constants of the same name,
# a constant hides a variable, a variable hides element references, attribute, object and
# direction names, an attribute name hides a label and a label hides an element name.
# Literals read their leading digits and clamp to 32 bits; words that name nothing, a
# noun cell holding 0 and "self" in a global function are reported and count 0. "random"
# stays below MAX_RAND, and above it when MAX_RAND is negative.
=== game
location hall Hall
object me me
player
object ON switch
object parent parent
object lamp lamp
mass 7
constant objects 9
constant screen_width 9
constant screen_depth 9
constant destination 9
constant $integer 9
constant *held 9
constant scenery 9
constant heavy 9
constant interpreter 9
constant random 9
constant true 9
constant false 9
constant null 9
constant nowhere 9
constant shared 3
variable shared 8
variable north 40
variable CLOSED 50
variable lamp 60
variable r1
variable r2
variable r3
variable r4
variable r5
variable r6
variable r7
variable r8
variable r9
variable count
variable low
variable high
variable others
{+intro
set MAX_RAND = 1
set r1 = objects
set r2 = screen_width
set r3 = screen_depth
set r4 = scenery
set r5 = heavy
set r6 = interpreter
set r7 = random
set r8 = true
set r9 = $integer
write r1 " " r2 " " r3 " " r4 " " r5 " " r6 " " r7 " " r8 " " r9 "^"
set r1 = destination
set r2 = *held
set r3 = false
set r4 = null
set r5 = nowhere
set r6 = shared
set r7 = north
set r8 = CLOSED
set r9 = lamp
write r1 " " r2 " " r3 " " r4 " " r5 " " r6 " " r7 " " r8 " " r9 "^"
set r1 = lamp(mass)
set r2 = ON
set r3 = parent
set r4 = status
set r5 = southwest
set r6 = 007
set r7 = -
set r8 = ""
set r9 = 5-3
write r1 " " r2 " " r3 " " r4 " " r5 " " r6 " " r7 " " r8 " " r9 "^"
set r1 = --5
set r2 = 99999999999
set r3 = -99999999999
set r4 = -12
set r5 = 12abc
set r6 = Noun1
set noun1 = me
set r7 = noun1
set r8 = noun2
set r9 = self
write r1 " " r2 " " r3 " " r4 " " r5 " " r6 " " r7 " " r8 " " r9 "^"
set MAX_RAND = 2
repeat
set r1 = random
if r1 = 0
set low + 1
endif
if r1 = 1
set high + 1
endif
if r1 < 0
set others + 1
endif
if r1 > 1
set others + 1
endif
set count + 1
until count = 200
if low > 0
if high > 0
write "0 and 1 both drawn^"
endif
endif
write "out of range: " others "^"
set MAX_RAND = -2
set count = 0
set low = 0
set high = 0
repeat
set r1 = random
if r1 = -1
set low + 1
endif
if r1 = 0
set high + 1
endif
if r1 < -1
set others + 1
endif
if r1 > 0
set others + 1
endif
set count + 1
until count = 200
if low > 0
if high > 0
write "-1 and 0 both drawn^"
endif
endif
write "out of range: " others "^"
}
=== output
5 79 25 100 99 1 0 1 0
0 0 0 0 0 3 40 50 60
7 262144 4 11 7 7 0 0 5

ERROR: In function "+intro", reference to undefined container "12abc".

ERROR: In function "+intro", reference to undefined container "Noun1".

ERROR: In function "+intro", reference to undefined container "noun2".

ERROR: Reference to 'self' from global function "+intro".

ERROR: In function "+intro", reference to undefined container "self".
0 2147483647 -2147483648 -12 0 0 2 0 0
0 and 1 both drawn
out of range: 0
-1 and 0 both drawn
out of range: 0

>END OF FILE
