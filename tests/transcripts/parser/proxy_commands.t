# A proxied command goes through the grammar like a typed one: an object item becomes its
# name words, and a failed command gets its usual message. "self" in a global function is
# reported once for the item, which then stands as the word itself. A phrase longer than
# a typed line can be is quoted cut at 80 characters.
=== game
location hall Hall
object me me
player
object lamp brass lamp
{rub
proxy "take " self
}
object long aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb cccccccccccccccccccccccccccccc dddddddddddddddddddddddddddddd
grammar take *present >take
grammar rub *present >rub
grammar test >test
{+take
write "You take " noun1{the} ".^"
}
{+test
proxy "take " self
proxy "take box"
proxy "take " long " zz"
}
=== input
rub lamp
test
=== output

>You take the lamp.

>
ERROR: Reference to 'self' from global function "+test".
You can not see any such things as "self".
You can not see any such things as "box".
You can not see any such things as "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb cccccccccccccccccc".

>END OF FILE
