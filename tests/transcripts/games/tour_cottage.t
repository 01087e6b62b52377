# The cottage: a locked cupboard opened with the right key, a concealing coat searched,
# the pronouns it, them and her, an object's own refusal after the general take checks,
# the pager's pause between logbook entries, sitting (which stops every move), wearing,
# a container that fills up, night falling after twenty moves, and brief and full
# descriptions. At night the sounds out of doors are no longer left to chance. After a
# restart, words said on the quay reach nobody.
=== bundled tour.narv
=== input
n
take key
2
e
unlock cupboard with key
open cupboard
look in cupboard
take lantern
light it
take matches
light them
light lantern
examine it
search coat
read letter
examine cat
take her
read logbook


sit on lantern
sit on chair
w
stand up
enter logbook
put matches in cupboard
put logbook in cupboard
take logbook
put logbook in cupboard
take coat
wear coat
i
put coat in cupboard
remove coat
put coat in cupboard
put letter in cupboard
close cupboard
look in cupboard
search table
w
full
e
brief
w
listen
drop letter
l
open letter
ring lantern
examine yard
restart
y
say ahoy
=== output


























                           LAST LIGHT AT GANNET ROCK
                                                    a tour of the NARV language

Tomorrow the light on Gannet Rock will be lit by a machine. Tonight, Tam the
keeper has asked you to light it by hand, one last time.

(Type help for the commands this game knows, or hint when you are stuck.)

The Quay
Stone steps climb out of the swell onto a narrow quay, where the boat that
brought you here rocks at its mooring. A path leads north to the yard of the
lighthouse.

Gulls wheel and cry overhead.

>
Lighthouse Yard
A cobbled yard behind a low wall. The white tower rises to the north; the
keeper's cottage is east. A ship's bell hangs from a post, and a brass plaque
is set into the tower wall.

Tam the keeper is here, leaning on the wall and watching the sea.

A small brass key lies on the cobbles.

Gulls wheel and cry overhead.

>Are you referring to:
  [1] the iron key
  [2] the brass key

Type the number of the object >
Taken.

>
Keeper's Cottage
A snug kitchen that smells of pipe smoke and paraffin. A cupboard stands
against one wall, an oilskin coat hangs by the door, and a trapdoor leads down.
On the table are some matches.
On the table is a logbook.

An oilskin coat hangs by the door.

A tabby cat is asleep by the stove.

The tabby cat opens one eye, looks at you, and goes back to sleep.

>You unlock the cupboard with the brass key.

>You open the cupboard.

>You search the cupboard. A lantern is there.

>Taken.

>You have nothing to light it with.

>Taken.

>You can't light the matches.

>You strike a match and light the lantern.

>A storm lantern with a glass chimney. It holds oil for 6 hours, more than
tonight will need, and it is lit.

>In the pocket of the oilskin coat you find a letter.

[YOUR SCORE JUST WENT UP BY 1 POINT]

>A letter to Tam from the lighthouse board, folded many times. Someone has
written in the margin: "Whoever knows the name of the first supply boat, the
Petrel, may be trusted with the tower."

>A fat tabby, asleep. One ear twitches now and then.

>She opens one eye and growls. You think better of it.

>"12th March 1887. Lit the light for the first time. A fine night."
                              ---[PRESS ENTER]---
"2nd January 1926. Storm. The Petrel lost with all hands."
                              ---[PRESS ENTER]---
"Yesterday. Told the machine is coming. Lit the light as always."

>"Doesn't the lantern look a bit small to sit on?" you wonder.

>You sit down in the rocking chair. It creaks comfortably.

>You will have to stand up first.

>You get up.

The sun slips into the sea. It is night.

>Is the logbook big enough to get into? Hardly.

>You put the matches in the cupboard.

>You are not holding the logbook.

>Taken.

>You put the logbook in the cupboard.

>Taken.

>You put on the oilskin coat.

>You are carrying:
  a brass key
  a lantern (lit)
  an oilskin coat (worn)
  a letter

>You will have to take off the oilskin coat first.

>You take off the oilskin coat.

>You put the oilskin coat in the cupboard.

>There is no room for the letter in the cupboard.

>You close the cupboard.

>The cupboard is closed.

>You search the kitchen table. It is empty.

>
Lighthouse Yard
The yard, with the tower north and the cottage east.

Tam the keeper is here, leaning on the wall and watching the sea.

Stars are coming out over the sea.

>Every place will be described in full.

>
Keeper's Cottage
A snug kitchen that smells of pipe smoke and paraffin. A cupboard stands
against one wall, an oilskin coat hangs by the door, and a trapdoor leads down.

A tabby cat is asleep by the stove.

>Places you have seen will be described briefly.

>
Lighthouse Yard
The yard, with the tower north and the cottage east.

Tam the keeper is here, leaning on the wall and watching the sea.

Stars are coming out over the sea.

>The sea breaks on the rocks below.

>Dropped.

>
Lighthouse Yard
A cobbled yard behind a low wall. The white tower rises to the north; the
keeper's cottage is east. A ship's bell hangs from a post, and a brass plaque
is set into the tower wall.

Tam the keeper is here, leaning on the wall and watching the sea.

A letter lies here.

Stars are coming out over the sea.

>The letter isn't something you can open.

>The lantern does not ring; only the bell does that.

>You are in Lighthouse Yard.

>
Are you sure you want to restart? >
Restarting...


























                           LAST LIGHT AT GANNET ROCK
                                                    a tour of the NARV language

Tomorrow the light on Gannet Rock will be lit by a machine. Tonight, Tam the
keeper has asked you to light it by hand, one last time.

(Type help for the commands this game knows, or hint when you are stuck.)

The Quay
Stone steps climb out of the swell onto a narrow quay, where the boat that
brought you here rocks at its mooring. A path leads north to the yard of the
lighthouse.

Gulls wheel and cry overhead.

>"ahoy", you say, but nobody is here to answer.

>END OF FILE
