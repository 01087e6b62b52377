# scripts/play GAMEFILE played the bundled game whatever file it was given: it plays the
# file named, found from the current directory, and narv's own commands work in it.
=== game
grammar look >look_around

location hut hut
short name "Fisher's Hut"

{look
write "Nets hang drying from the rafters.^"
}

object me me
short name yourself
mass scenery
player

{+intro
write "^A game that is not the bundled one.^"
look
}

{+title
write "^" here{list} "^"
}

{+look_around
look
}
=== args
game.narv
=== input
look
quit
y
=== output

A game that is not the bundled one.

Fisher's Hut
Nets hang drying from the rafters.

>
Fisher's Hut
Nets hang drying from the rafters.

>
Are you sure you want to quit? >
