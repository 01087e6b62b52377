# A reply cut off by the end of input, even one holding a digit, counts as an empty reply:
# nothing is chosen, nothing is written, and the turn loop then ends at its own read.
=== game
location hall Hall
object me me
player
object key1 brass key
object key2 brass key
grammar take *present >take
{+take
write "You take " noun1{label} ".^"
}
=== input noeol
take key
2
=== output

>Are you referring to:
  [1] the key1
  [2] the key2

Type the number of the object >
>END OF FILE
