# Every way a command can fail, and whether it takes time ("Tick." is written by the
# per-turn function, which runs only after a command that took time). A resolver that has
# explained itself ends the command without trying other statements; an object position at
# the start of a command reports the word, not the phrase; a word after a phrase that is
# neither a name nor the grammar word expected next fails the phrase; an unfinished
# statement and a missing action function do take time.
=== game
location hall Hall
object me me
player
object ball ball
object box box
has CLOSED
object coin coin
parent box
grammar *present >examine
grammar look >look
grammar put *present in *present >put
grammar take *held >take
grammar wave >wave
grammar open box
{+examine
write "You examine " noun1{the} ".^"
}
{+look
write "You look.^"
}
{+eachturn
write "Tick.^"
}
=== input
put it in box
look
look around
xyzzy
ball
put ball
put ball on box
put ball in coin
take ball
open box
wave
=== output
Tick.

>You must have referred to an appropriate noun previously to use the word "it".

>You look.
Tick.

>You can't use the word "around" in that context.

>You can't use the word "xyzzy" in that context.

>You examine the ball.
Tick.

>The sentence you typed was incomplete.

>You can not see any such things as "ball on".

>You can not see any such things as "coin".

>You are not holding the ball.

>
ERROR: Incomplete grammar statement.
Tick.

>
ERROR: Attempt to execute unknown function "+wave".
Tick.

>END OF FILE
