# "get up" against the statements get *here and get up: the object position gives up at
# once when its first word is a sibling word, even a word that names an object, so the
# second statement matches. A word after a phrase that is neither a name nor a grammar word
# makes the whole phrase fail.
=== game
location hall Hall
object me me
player
object box box
object ladder ladder up
grammar get *here >get
grammar get up >stand
{+get
write "You get " noun1{the} ".^"
}
{+stand
write "You stand up.^"
}
=== input
get up
get box
get ladder
get
get up box
get box up
=== output

>You stand up.

>You get the box.

>You get the ladder.

>The sentence you typed was incomplete.

>You can't use the word "box" in that context.

>You can not see any such things as "box up".

>END OF FILE
