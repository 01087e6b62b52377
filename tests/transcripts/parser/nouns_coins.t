# Eleven coins with the same names: the question lists 1 to 9 with the last three under 9,
# so 9 picks the eleventh. The reply is the whole line and its first character counts: 12
# picks entry 1 and nothing of it is left over for a command. 0, x and a number above the highest listed
# are refused; an empty reply writes nothing; the end of input acts as an empty reply. A
# refused or declined choice takes no time, and a choice does not set the pronouns.
=== game expand
location hall Hall
object me me
player
object lamp lamp
@repeat 11 object coin{n} gold coin
@repeat 3 object key{n} brass key
grammar examine *present >examine
grammar take *present >take
{+examine
write "You see " noun1{label} ".^"
}
{+take
write "You take " noun1{label} ".^"
}
{+eachturn
write "Tick.^"
}
=== input
examine lamp
take coin
9
examine it
take coin
12
take coin
0
take gold coin
x
take key
4
take key
3
take coin

take coin
=== output expand
Tick.

>You see lamp.
Tick.

>Are you referring to:
@repeat 8   [{n}] the coin{n}
  [9] the coin9
  [9] the coin10
  [9] the coin11

Type the number of the object >
You take coin11.
Tick.

>You see lamp.
Tick.

>Are you referring to:
@repeat 8   [{n}] the coin{n}
  [9] the coin9
  [9] the coin10
  [9] the coin11

Type the number of the object >
You take coin1.
Tick.

>Are you referring to:
@repeat 8   [{n}] the coin{n}
  [9] the coin9
  [9] the coin10
  [9] the coin11

Type the number of the object >Invalid selection.

>Are you referring to:
@repeat 8   [{n}] the coin{n}
  [9] the coin9
  [9] the coin10
  [9] the coin11

Type the number of the object >Invalid selection.

>Are you referring to:
@repeat 3   [{n}] the key{n}

Type the number of the object >Invalid selection.

>Are you referring to:
@repeat 3   [{n}] the key{n}

Type the number of the object >
You take key3.
Tick.

>Are you referring to:
@repeat 8   [{n}] the coin{n}
  [9] the coin9
  [9] the coin10
  [9] the coin11

Type the number of the object >
>Are you referring to:
@repeat 8   [{n}] the coin{n}
  [9] the coin9
  [9] the coin10
  [9] the coin11

Type the number of the object >
>END OF FILE
