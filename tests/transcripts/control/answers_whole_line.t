# An answer is the whole line it is typed on. Only the first characters of an answer used to
# be read, and the rest of its line ran as a command: "nope" to the quit question walked the
# player east, "yes" to the restart question left a line feed that answered "A fiendishly
# clever move.", "the brass key" at the numbered question ran "e brass key", "see you" at
# the end-of-game question asked again for " yo" and "u". Now the first characters decide as
# before and the rest of the line is dropped; the next command line is read afresh.
=== game
location hall Hall
location garden Garden
object me me
player
object key1 brass key
object key2 iron key
grammar take *present >take
grammar e >east
grammar die >die
{hall
}
{+intro
write "Hello.^"
}
{+east
write "You walk east.^"
}
{+take
write "You take " noun1{label} ".^"
}
{+die
write "You die.^"
endgame
write "Back.^"
}
=== input
quit
nope
restart
yes
take key
the brass key
take key
2 or so
die
see you
take key
1
=== output
Hello.

>
Are you sure you want to quit? >Returning to game.

>
Are you sure you want to restart? >
Restarting...
Hello.

>Are you referring to:
  [1] the key1
  [2] the key2

Type the number of the object >Invalid selection.

>Are you referring to:
  [1] the key1
  [2] the key2

Type the number of the object >
You take key2.

>You die.
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Hello.

>Are you referring to:
  [1] the key1
  [2] the key2

Type the number of the object >
You take key1.

>END OF FILE
