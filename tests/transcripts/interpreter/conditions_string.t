# String conditions on the captured text and on plain words (a "+" after a letter marks a true
# condition): "==" and "contains" respect case, the player's word arrives lower-cased, an
# empty text occurs in every text, "$text" is empty before anything is captured, operands
# are compared as written (a variable's name, not its value), either triple may hold, and an
# operator that is not a string operator is reported and counts as false.
=== game
location hall Hall
object me me
player
variable n 5
grammar say $text >say
{+intro
ifstring $text == ""
write "empty at start^"
endif
}
{+say
write "a"
ifstring $text == hello
write "+"
endif
write " b"
ifstring $text == Hello
write "+"
endif
write " c"
ifstring $text = hello
write "+"
endif
write " d"
ifstring $text contains ell
write "+"
endif
write " e"
ifstring $text contains he
write "+"
endif
write " f"
ifstring $text contains lo
write "+"
endif
write " g"
ifstring $text contains ""
write "+"
endif
write " h"
ifstring $text contains xyz
write "+"
endif
write " i"
ifstring $text !contains xyz
write "+"
endif
write " j"
ifstring $text !contains ""
write "+"
endif
write " k"
ifstring $text != hello
write "+"
endif
write " l"
ifstring $text <> world
write "+"
endif
write " m"
ifstring $text == ""
write "+"
endif
write " n"
ifstring n == n
write "+"
endif
write " o"
ifstring n == 5
write "+"
endif
write " p"
ifstring a == b a == a
write "+"
endif
write " q"
ifstring a == a b like b
write "+"
endif
write " r"
ifstring "a b" contains " "
write "+"
endif
write " s"
ifstring a like a
write "+"
endif
}
=== input
say Hello
=== output
empty at start

>a+ b c+ d+ e+ f+ g+ h i+ j k l+ m n+ o p+ q+ r+ s
ERROR: In function "+say", illegal operator "like".

>END OF FILE
