# Taking, dropping and putting things into containers through a small game's grammar: the
# scope word of each object position decides what the player may name, and a closed
# chest hides what is inside it.
=== game
location hall Hall
object me me
player
object ball red ball
short a "red ball"
object box wooden box
short a "wooden box"
object chest chest
has CLOSED
grammar take *present >take
grammar drop *held >drop
grammar put *held in *here >put
grammar inventory >inventory
{+take
if noun1 is *held
write "You already have " noun1{the} ".^"
break
endif
move noun1 to player
write "Taken.^"
}
{+drop
move noun1 to here
write "Dropped.^"
}
{+put
move noun1 to noun2
write "You put " noun1{the} " in " noun2{the} ".^"
}
{+inventory
write "You carry:^"
loop
if player grandof noun3
write "  " noun3{list} "^"
endif
endloop
}
=== input
put ball in box
inventory
take ball
take ball
put red ball in box
take box
inventory
drop ball
put box in chest
take ball
take chest
inventory
drop chest
=== output

>You are not holding the red ball.

>You carry:

>Taken.

>You already have the red ball.

>You put the red ball in the wooden box.

>Taken.

>You carry:
  a red ball
  a wooden box

>You are not holding the red ball.

>You put the wooden box in the chest.

>You can not see any such things as "ball".

>Taken.

>You carry:
  the chest

>Dropped.

>END OF FILE
