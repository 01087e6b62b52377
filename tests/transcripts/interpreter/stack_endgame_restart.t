# A restart chosen at the end-of-game question runs "+intro" in the middle of the asking
# body, inside a frame: a game that asks again from "+intro" can restart 40 times within
# itself, and the 41st restart ends the program with the overflow message and status 45
# instead of exhausting the machine's own stack.
=== game
location hall Hall
object me me
player
{+intro
endgame
}
=== input expand
@repeat 45 S
=== output
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
Please type S to start again, R to restore, U to undo or Q to quit

>
Restarting...
^ERROR: Stack overflow.^
=== status
45
