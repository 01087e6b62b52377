# Every direction, element name and attribute name gives its fixed number: an exit line per
# direction fills that slot, an element line per element name fills its slot ("capacity" and
# "quantity" share slot 7), and element values written as direction, element or attribute
# names take their numbers. The slots are read back by number. "DARKNESS" as a value while
# no player is placed touches no record; a lower-case "dark" is no attribute.
=== game
location hub Hub
north dn
south ds
east de
west dw
northeast dne
northwest dnw
southeast dse
southwest dsw
up du
down dd
in di
out do
location dn North
location ds South
location de East
location dw West
location dne Northeast
location dnw Northwest
location dse Southeast
location dsw Southwest
location du Up
location dd Down
location di In
location do Out
object la la
group VISITED
one DARK
two ON_WATER
three UNDER_WATER
next WITHOUT_AIR
previous OUTDOORS
mass MID_AIR
quantity TIGHT_ROPE
points POLLUTED
counter SOLVED
index MID_WATER
status DARKNESS
object oa oa
group CLOSED
one LOCKED
two DEAD
three IGNITABLE
next WORN
previous CONCEALING
mass LUMINOUS
quantity WEARABLE
points CLOSABLE
counter LOCKABLE
index ANIMATE
status LIQUID
object ob ob
group CONTAINER
one SURFACE
two PLURAL
three FLAMMABLE
next BURNING
previous LOCATION
mass ON
quantity DAMAGED
points FEMALE
counter POSSESSIVE
index OUT_OF_REACH
status TOUCHED
object oc oc
group SCORED
one SITTING
two CUSTOM1
three CUSTOM2
next CUSTOM3
previous CUSTOM4
mass CUSTOM5
object slots slots
group 100
one 101
two 102
three 103
next 104
previous 105
mass 106
quantity 107
points 108
counter 109
index 110
status 111
parent 5
capacity 117
object dirs dirs
group north
one south
two east
three west
next northeast
previous northwest
mass southeast
quantity southwest
points up
counter down
index in
status out
object elems elems
group parent
one capacity
two quantity
three status
object me me
player
variable v
{+intro
write hub(0) " " hub(1) " " hub(2) " " hub(3) " " hub(4) " " hub(5) "^"
write hub(6) " " hub(7) " " hub(8) " " hub(9) " " hub(10) " " hub(11) "^"
write slots(0) " " slots(1) " " slots(2) " " slots(3) " " slots(4) " " slots(5) " " slots(6) "^"
write slots(7) " " slots(8) " " slots(9) " " slots(10) " " slots(11) " " slots(12) "^"
write dirs(0) " " dirs(1) " " dirs(2) " " dirs(3) " " dirs(4) " " dirs(5) "^"
write dirs(6) " " dirs(7) " " dirs(8) " " dirs(9) " " dirs(10) " " dirs(11) "^"
write elems(0) " " elems(1) " " elems(2) " " elems(3) "^"
write la(0) " " la(1) " " la(2) " " la(3) " " la(4) " " la(5) "^"
write la(6) " " la(7) " " la(8) " " la(9) " " la(10) " " la(11) "^"
write oa(0) " " oa(1) " " oa(2) " " oa(3) " " oa(4) " " oa(5) "^"
write oa(6) " " oa(7) " " oa(8) " " oa(9) " " oa(10) " " oa(11) "^"
write ob(0) " " ob(1) " " ob(2) " " ob(3) " " ob(4) " " ob(5) "^"
write ob(6) " " ob(7) " " ob(8) " " ob(9) " " ob(10) " " ob(11) "^"
write oc(0) " " oc(1) " " oc(2) " " oc(3) " " oc(4) " " oc(5) " " oc(6) "^"
set v = dark
write v "^"
}
=== output
2 3 4 5 6 7
8 9 10 11 12 13
100 101 102 103 104 105 106
117 108 109 110 111 5
0 1 2 3 4 5
6 7 8 9 10 11
12 7 7 11
1 2 4 8 16 32
64 128 256 512 1024 2048
1 2 4 8 16 32
64 128 256 512 1024 2048
4096 8192 16384 32768 65536 131072
262144 524288 1048576 2097152 4194304 8388608
16777216 33554432 67108864 134217728 268435456 536870912 1073741824

ERROR: In function "+intro", reference to undefined container "dark".
0

>END OF FILE
