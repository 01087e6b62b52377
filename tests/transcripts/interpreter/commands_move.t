# "move" keeps the quantity of a container that is not a location: it gains the mass of what
# leaves and loses the mass of what enters, and may go negative; locations keep no account.
# Both words are values, so a variable holding an object number serves; an object or
# destination of 0 or beyond the object table is reported with that word and nothing changes,
# a word that names nothing being reported first as a value.
=== game
location hall Hall
object me me
player
object box box
quantity 20
object coin coin
mass 5
object anvil anvil
mass 50
variable v
{+intro
move coin to box
execute +show
move coin into hall
execute +show
move coin to box
move coin to box
execute +show
move anvil to box
execute +show
move 0 to box
move coin to nowhere
move 999 to box
move coin to 999
move -3 to box
move coin to
execute +show
set v = coin
move v to hall
move ghost to box
execute +show
}
{+show
write coin(parent) "," box(quantity) "," hall(quantity) "^"
}
=== output
3,15,0
1,20,0
3,15,0
3,-35,0

ERROR: In function "+intro", reference to undefined object "0".

ERROR: In function "+intro", reference to undefined object "nowhere".

ERROR: In function "+intro", reference to undefined object "999".

ERROR: In function "+intro", reference to undefined object "999".

ERROR: In function "+intro", reference to undefined object "-3".

ERROR: In function "+intro", "move" command with insufficient parameters.
3,-35,0

ERROR: In function "+intro", reference to undefined container "ghost".

ERROR: In function "+intro", reference to undefined object "ghost".
1,-30,0

>END OF FILE
