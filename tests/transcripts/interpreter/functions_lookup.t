# A function name written as reference.function is searched as the function part, "_" and
# the label of the object that the reference names: a noun cell, "here", "self", a label or
# a variable holding an object number; the name is split at its first full stop. A
# reference that names nothing (a variable holding 0, a negative number or a number past
# the last object, an empty reference, "self" in a global function) leaves the name to be
# searched unchanged. Of two functions with one name the first declared is found. A
# rewritten name of 80 characters is found; one that would be longer finds nothing.
=== game
location hall Hall
{look
write "look of hall^"
}
object me me
player
object lamp lamp
{examine
write "examine of lamp, self " self "^"
execute self.examine.more
}
{examine.more
write "dotted part kept^"
}
{.hidden
write "leading dot searched unchanged^"
}
object key key
{examine
write "examine of key^"
}
{examine
write "second examine of key, never found^"
}
object LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL long
{fffffffffffffffffffffffffffffffffffffff
write "rewritten name of 80 characters found^"
}
{gggggggggggggggggggggggggggggggggggggggg
write "never: the rewritten name does not fit^"
}
variable +ref
{+ref.examine
write "+ref.examine searched unchanged^"
}
{+intro
set noun1 = lamp
execute noun1.examine
execute here.look
execute key.examine
execute +ref.examine
set +ref = key
execute +ref.examine
set +ref = 99
execute +ref.examine
set +ref = -1
execute +ref.examine
execute .hidden_lamp
execute ghost.examine
execute self.examine
set noun2 = LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL
execute noun2.fffffffffffffffffffffffffffffffffffffff
execute noun2.gggggggggggggggggggggggggggggggggggggggg
write "done^"
}
=== output
examine of lamp, self lamp
dotted part kept
look of hall
examine of key
+ref.examine searched unchanged
examine of key
+ref.examine searched unchanged
+ref.examine searched unchanged
leading dot searched unchanged

ERROR: Reference to 'self' from global function "+intro".
rewritten name of 80 characters found
done

>END OF FILE
