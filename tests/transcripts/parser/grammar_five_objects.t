# A statement with five object positions: the first four objects fill noun1 to noun4, the
# fifth has no noun cell but must still be where its position wants it. A later command with
# one object position sets noun1 and clears noun2 (a cell holding 0 is written as its own
# name), while noun3 and noun4 keep their values.
=== game
location hall Hall
object me me
player
object rope rope
object post post
object hook hook
object nail nail
object knot knot
parent me
object bow bow
grammar tie *present to *present and *present with *present on *held >tie
grammar pull *present >tie
{+tie
write noun1 " " noun2 " " noun3 " " noun4 "^"
}
=== input
tie rope to post and hook with nail on bow
tie rope to post and hook with nail on knot
pull bow
=== output

>You are not holding the bow.

>rope post hook nail

>bow noun2 hook nail

>END OF FILE
