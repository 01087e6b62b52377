# Quit and restart ask first; any answer but one beginning with y returns to the game and takes
# no time. A restart rebuilds the objects and the variables (built-in ones included) from the
# game file and runs "+intro" again, but not "+eachturn", and keeps the functions, constants,
# synonyms and filtered words. Answered with "yes", the answer is the whole line: nothing of it
# is read as a command; "undo" then has nothing to undo. A confirmed quit runs "+score".
=== game
location hall Hall
object me me
player
object coin gold coin
variable n 3
constant lucky 7
synonym add bump
filter please
grammar bump >bump
{+intro
write "Intro: n " n ", score " SCORE ", moves " TOTAL_MOVES ", coin in " coin(parent) ", lucky " lucky "^"
}
{+bump
set n + 1
move coin to me
write "n is " n "^"
points 2
}
{+eachturn
write "[tick]^"
}
{+score
write "Final score " SCORE "^"
}
=== input
bump
quit
n
restart
no
restart
yes
undo
please add
q
y
=== output
Intro: n 3, score 0, moves 0, coin in 1, lucky 7
[tick]

>n is 4

[YOUR SCORE JUST WENT UP BY 2 POINTS]
[tick]

>
Are you sure you want to quit? >Returning to game.

>
Are you sure you want to restart? >Returning to game.

>
Are you sure you want to restart? >
Restarting...
Intro: n 3, score 0, moves 0, coin in 1, lucky 7

>Nothing to undo.

>n is 4

[YOUR SCORE JUST WENT UP BY 2 POINTS]
[tick]

>
Are you sure you want to quit? >
Final score 2
=== status
0
