# One word may name several things at once: a label that is also an object word, an
# attribute, an element name or a number; a variable that is also a noun cell or a label; a
# constant that is also an attribute. Each user of the word takes the meaning its own order
# gives: a value, a container, the object of "ensure", an element reference's object part
# and its index part (where the label "mass" hides the element name, so box(mass) is the
# box's element 7).
# After a restart the words name the new records of the variables and objects.
=== game
location hall Hall
object me me
player
object here herething
object self selfthing
object box box
object DARK darkthing
object mass massthing
object 12 twelve
constant LOCKED 77
variable noun2 5
variable box 3
variable r1
variable r2
variable r3
variable r4
variable r5
variable r6
variable r7
grammar show >show
grammar die >die
{+intro
set r1 = here
set r2 = DARK
set r3 = mass
set r4 = 12
set r5 = LOCKED
set r6 = noun2
set r7 = box
write r1 " " r2 " " r3 " " r4 " " r5 " " r6 " " r7 "^"
}
{+show
set noun2 + 4
set r1 = noun2
ensure box has LOCKED
ensure noun2 has CLOSED
set 12(mass) = 4
set r2 = box(mass)
set r3 = 12(mass)
set r4 = 0
if 5 has 2
set r4 = 1
endif
write r1 " " r2 " " r3 " " r4 "^"
}
{+die
endgame
}
=== input
show
show
die
s
show
=== output
1 2 7 8 77 5 3

>
ERROR: In function "+show",  reference to unknown object "noun2".
9 0 4 1

>
ERROR: In function "+show",  reference to unknown object "noun2".
13 0 4 1

>Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
1 2 7 8 77 5 3

>
ERROR: In function "+show",  reference to unknown object "noun2".
9 0 4 1

>END OF FILE
