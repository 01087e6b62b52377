# With a significance of 2 "itself" counts as "it", which is tried before the reflexive
# pronouns: with nothing named yet the message is the one for "it".
=== config
significance 2
=== game
location hall Hall
object me me
player
object lamp lamp
grammar examine *present >examine
{+examine
write "You examine " noun1{the} ".^"
}
=== input
examine itself
examine lamp
examine itself
=== output

>You must have referred to an appropriate noun previously to use the word
"itself".

>You examine the lamp.

>You examine the lamp.

>END OF FILE
