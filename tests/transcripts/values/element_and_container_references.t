# Element references take their object part from a label (the first of two equal labels),
# a noun cell or a variable holding an object number, and their index from any value word:
# an element name, a number, a constant or a variable (which hides the element name
# "index"); the closing parenthesis is optional and only the text up to the second
# parenthesis is the index. An index outside 0 to 12 is reported with its value; a
# variable holding 0, a negative number or a number past the last object, a space in the
# word and "self" in a global function make no reference. Containers are variables,
# element references, noun cells, "player" and "here", never constants, labels or "self".
# Only the first 80 characters of a word are read as a reference.
=== game
location hall Hall
object me me
player
location cellar Cellar
object box box
group 5
next 77
counter 42
object box box2
points 9
constant slot 9
constant far 13
variable which 4
variable zero 0
variable neg -1
variable past 99
variable index 9
variable r
{+intro
write box(counter) " " box(9) " " box(slot) " " box(index) " " which(counter) " " box(counter "^"
write box(box(counter)) " " box(points) " " box() " " box(00000000000000000000000000000000000000000000000000000000000000000000000000009) "^"
set r = box(far)
set r = box(-1)
set r = zero(counter)
set r = neg(counter)
set r = past(counter)
set r = "box (counter)"
set r = self(counter)
set which(counter) = 5
set noun2 = box
set noun4 = cellar
set here = cellar
write box(counter) " " noun2 " " noun4 " " me(parent) " " here "^"
set player = box
write player " " here "^"
set player = 0
set here = hall
set player = me
set slot = 1
set box = 1
set self = 1
set r = 1
write r " " slot "^"
}
=== config
lines 100
=== output
42 42 42 42 42 42
77 0 5 5

ERROR: In function "+intro", element "far" out of range (13).

ERROR: In function "+intro", reference to undefined container "box(far)".

ERROR: In function "+intro", element "-1" out of range (-1).

ERROR: In function "+intro", reference to undefined container "box(-1)".

ERROR: In function "+intro", reference to undefined container "zero(counter)".

ERROR: In function "+intro", reference to undefined container "neg(counter)".

ERROR: In function "+intro", reference to undefined container "past(counter)".

ERROR: In function "+intro", reference to undefined container "box (counter)".

ERROR: Reference to 'self' from global function "+intro".

ERROR: In function "+intro", reference to undefined container "self(counter)".
5 box cellar 3 cellar
box cellar

ERROR: In function "+intro", reference to undefined container "here".

ERROR: In function "+intro", reference to undefined container "slot".

ERROR: In function "+intro", reference to undefined container "box".

ERROR: In function "+intro", reference to undefined container "self".
1 9

>END OF FILE
