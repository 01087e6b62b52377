# Text macros in "write": the name forms and verb forms of a singular and a PLURAL object
# ("s" of a plural object writes nothing and still replaces the word), name words with
# blanks and with plus signs, the label, a reference by variable and by noun cell, either
# brace as separator with anything after the macro name ignored, markup inside an expanded
# name, and words that are no macro (a noun cell holding 0, an empty reference, an unknown
# macro name, an unknown object) written as they stand.
=== game
location hall Hall
object me me
player
object lamp brass lamp
short a "brass lamp"
object coins gold coins
short some "gold coins"
has PLURAL
object hat hat
short the "~top~ hat"
variable v
{+intro
write "[" lamp{the} "] [" lamp{The} "] [" lamp{list} "] [" lamp{List} "]^"
write lamp{is} " " lamp{isnt} " " lamp{does} " " lamp{doesnt} "^"
write lamp{Is} " " lamp{Isnt} " " lamp{Does} " " lamp{Doesnt} " s=" lamp{s} "^"
write coins{is} " " coins{isnt} " " coins{does} " " coins{doesnt} "^"
write coins{Is} " " coins{Isnt} " " coins{Does} " " coins{Doesnt} " s=" coins{s} "^"
write "[" coins{the} "] [" coins{List} "]^"
write "[" lamp{names} "][" lamp{+names} "][" lamp{label} "]^"
set v = lamp
set noun1 = coins
write v{the} ", " noun1{The} ", " lamp}the ", " lamp{the}junk{is} ", " lamp{the "^"
write noun2{the} " " {the} " " lamp{size} " " ghost{the} " " lamp "^"
write hat{The} "^"
}
=== output
[the brass lamp] [The brass lamp] [a brass lamp] [A brass lamp]
is isn't does doesn't
Is Isn't Does Doesn't s=s
are aren't do don't
Are Aren't Do Don't s=
[the gold coins] [Some gold coins]
[ brass lamp][+brass+lamp][lamp]
the brass lamp, The gold coins, the brass lamp, the brass lamp, the brass lamp
noun2{the} {the} lamp{size} ghost{the} lamp
The "top" hat

>END OF FILE
