# "proxy" builds a command line from its items, an object's name words in place of its label,
# and performs it like a typed command but without lower-casing; the captured text is emptied
# and the noun cells are the proxied command's afterwards. A line that yields no word does
# nothing, and a line longer than the line buffer is cut.
=== config
lines 100
=== game
location hall Hall
object me me
player
object lamp brass lamp
object long first n02xxxxxxxxxxxxxxxxxxxxxxxxxxx n03xxxxxxxxxxxxxxxxxxxxxxxxxxx n04xxxxxxxxxxxxxxxxxxxxxxxxxxx n05xxxxxxxxxxxxxxxxxxxxxxxxxxx n06xxxxxxxxxxxxxxxxxxxxxxxxxxx n07xxxxxxxxxxxxxxxxxxxxxxxxxxx n08xxxxxxxxxxxxxxxxxxxxxxxxxxx n09xxxxxxxxxxxxxxxxxxxxxxxxxxx n10xxxxxxxxxxxxxxxxxxxxxxxxxxx n11xxxxxxxxxxxxxxxxxxxxxxxxxxx n12xxxxxxxxxxxxxxxxxxxxxxxxxxx n13xxxxxxxxxxxxxxxxxxxxxxxxxxx n14xxxxxxxxxxxxxxxxxxxxxxxxxxx n15xxxxxxxxxxxxxxxxxxxxxxxxxxx n16xxxxxxxxxxxxxxxxxxxxxxxxxxx n17xxxxxxxxxxxxxxxxxxxxxxxxxxx
grammar take *present >take
grammar say $text >say
grammar wave >wave
grammar test >test
{+take
write "[take " noun1 "]^"
}
{+say
write "[say " $text "]^"
}
{+test
write "[" $text "]^"
proxy take lamp
write "[" $text "] " noun1 "^"
proxy "TAKE" lamp
proxy ""
proxy
proxy "wave" long long long long long
write "done^"
}
=== input
say hi
test
=== output

>[say hi]

>[hi]
[take lamp]
[] lamp
You can't use the word "TAKE" in that context.
You can't use the word "first" in that context.
done

>END OF FILE
