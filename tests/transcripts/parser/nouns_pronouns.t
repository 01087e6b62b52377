# Pronouns: each refers to nothing until an object of its kind is named (an inanimate object
# sets "it", a plural one "them" as well, an animate one "her" or "him"); a reflexive pronoun
# is noun1. A pronoun is one word, so the next word goes to the next object position, while
# a phrase of names swallows it. "it" still names an object that has been moved away, and
# the scope test then explains. A message longer than the screen wraps at its last blank.
=== game
location hall Hall
object me me
player
object lamp brass lamp
object boots boots
has PLURAL
object alice alice
short name Alice
has ANIMATE FEMALE
object bob bob
short name Bob
has ANIMATE
object bone bone
object dog dog
location yard Yard
grammar examine *present >examine
grammar give *present *present >give
grammar hit *present with *present >hit
grammar kick *present >kick
{+examine
write "You examine " noun1{the} ".^"
}
{+give
write "You give " noun1{the} " to " noun2{the} ".^"
}
{+hit
write "You hit " noun1{the} " with " noun2{the} ".^"
}
{+kick
move noun1 to yard
write "You kick " noun1{the} " away.^"
}
=== input
examine it
examine them
examine him
examine her
examine herself
examine boots
examine it
examine them
examine alice
examine her
examine it
examine bob
examine him
hit bob with himself
give bone dog
examine bone
give it dog
examine it
examine lamp
kick it
examine it
=== output

>You must have referred to an appropriate noun previously to use the word "it".

>You must have referred to an appropriate noun previously to use the word
"them".

>You must have referred to an appropriate noun previously to use the word "him".

>You must have referred to an appropriate noun previously to use the word "her".

>You must have referred to a noun previously in the same sentence to use the
word "herself".

>You examine the boots.

>You examine the boots.

>You examine the boots.

>You examine Alice.

>You examine Alice.

>You examine the boots.

>You examine Bob.

>You examine Bob.

>You hit Bob with Bob.

>You can not see any such things as "bone dog".

>You examine the bone.

>You give the bone to the dog.

>You examine the dog.

>You examine the lamp.

>You kick the lamp away.

>You don't see the lamp here.

>END OF FILE
