# Declared text is cut at the capacity of its field: labels, names, inventory names,
# variable and constant names at 40 characters, articles at 10, descriptions at 80.
# A reference that spells a cut name in full then finds nothing.
=== game
location hall Hall
object LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLXYZ thing nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnNAME
short abcdefghijKL iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiINV
long "ddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddTAIL"
mass 1
object me me
player
variable vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvXYZ 5
constant ccccccccccccccccccccccccccccccccccccccccXYZ 6
variable total
{+intro
write LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL ": " LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL{list} LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL{names} "^"
write LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL(mass) " " vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv " " cccccccccccccccccccccccccccccccccccccccc "^"
set total = LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLXYZ(mass)
set total = vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvXYZ
set total = ccccccccccccccccccccccccccccccccccccccccXYZ
write total "^"
look
}
=== config
columns 200
=== output
LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL: abcdefghij iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii thing nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
1 5 6

ERROR: In function "+intro", reference to undefined container "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLXYZ(mass)".

ERROR: In function "+intro", reference to undefined container "vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvXYZ".

ERROR: In function "+intro", reference to undefined container "ccccccccccccccccccccccccccccccccccccccccXYZ".
0

dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd

>END OF FILE
