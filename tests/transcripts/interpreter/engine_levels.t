# The block words count levels whether a line is performed or skipped: the example table,
# "else" with no open block, a skipped "ifstring" inside a skipped "if", "endall" inside
# skipped blocks, an "else" two levels inside skipped blocks, which changes nothing, and an
# "if" or "ifstring" with too few words, whose block is skipped.
=== game
location hall Hall
object me me
player
{+intro
if 1 = 1
if 1 = 2
write "X1^"
else
write "P1^"
endif
else
write "X2^"
if 1 = 1
write "X3^"
endif
endif
write "P2^"
else
write "X4^"
if 1 = 1
endif
write "X5^"
endif
write "P3^"
endall
if 1 = 2
ifstring a == a
write "X6^"
endif
write "X7^"
endif
write "P4^"
if 1 = 2
if 1 = 1
endall
write "P5^"
if 1 =
write "X8^"
endif
ifstring a ==
write "X9^"
endif
write "P6^"
if 1 = 2
if 1 = 1
else
write "X10^"
endif
else
write "P7^"
endif
}
=== output
P1
P2
P3
P4
P5

ERROR: In function "+intro", "if" command with insufficient parameters.

ERROR: In function "+intro", "ifstring" command with insufficient parameters.
P6
P7

>END OF FILE
