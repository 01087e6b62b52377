# Numeric conditions: every operator word with a true and a false case (a "+" after a letter
# marks a true condition), attribute tests with a right operand of 0, signed 32-bit order, and
# triples: either one may hold, the second is not resolved once the first holds, leftover
# words are ignored, both operands are resolved before an illegal operator is named, and an
# illegal operator in the second triple is named by that triple's own word.
=== game
location hall Hall
object me me
player
object lamp lamp
has LUMINOUS
variable n 5
{+intro
write "a"
if 5 = 5
write "+"
endif
write " b"
if 5 == 4
write "+"
endif
write " c"
if n > 4
write "+"
endif
write " d"
if n > 5
write "+"
endif
write " e"
if -2 < 1
write "+"
endif
write " f"
if 3 < 3
write "+"
endif
write " g"
if 5 != 4
write "+"
endif
write " h"
if 5 <> 5
write "+"
endif
write " i"
if 5 >= 5
write "+"
endif
write " j"
if 4 => 5
write "+"
endif
write " k"
if 5 <= 5
write "+"
endif
write " l"
if 6 =< 5
write "+"
endif
write " m"
if 2147483647 > -2147483648
write "+"
endif
write " n"
if lamp has LUMINOUS
write "+"
endif
write " o"
if lamp has CLOSED
write "+"
endif
write " p"
if lamp hasnt CLOSED
write "+"
endif
write " q"
if lamp has 0
write "+"
endif
write " r"
if lamp hasnt 0
write "+"
endif
write " s"
if 1 = 2 2 = 2
write "+"
endif
write " t"
if 1 = 1 bogus = 1
write "+"
endif
write " u"
if 1 = 2 2 =
write "+"
endif
write " v"
if 1 = 1 5
write "+"
endif
write " w"
if 1 = 2 bogus = 1
write "+"
endif
write " x"
if 1 = 2 3 equals 3
write "+"
endif
write " y"
if left foo right
write "+"
endif
}
=== output
a+ b c+ d e+ f g+ h i+ j k+ l m+ n+ o p+ q r+ s+ t+ u v+ w
ERROR: In function "+intro", reference to undefined container "bogus".
 x
ERROR: In function "+intro", illegal operator "equals".
 y
ERROR: In function "+intro", reference to undefined container "left".

ERROR: In function "+intro", reference to undefined container "right".

ERROR: In function "+intro", illegal operator "foo".

>END OF FILE
