# A save file that does not fit the game is refused whole and nothing changes. Restoring used
# to take over whatever numbers could be read: an empty, short or long file, a save of another
# game or a damaged one reported success and changed part of the world. Now a file of this game
# must hold exactly one number of 32 bits for each changeable value, each followed by "/", with
# the parents and the player naming objects; every other file is refused with a message that
# names it, and play goes on unchanged. At the end-of-game question such a file gives "Unable
# to restore file." as a missing one does. A file that fits restores as before.
=== config
bookmarks ./
=== file empty
=== file short noeol
4/0/1/-9/
=== file huge
99999999999/0/1/12/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/2/0/2/0/
=== file letters
abc/def/
=== file slashes
7//5/
=== file long
5/0/1/12/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/2/0/2/0/8/8/
=== file other
5/0/1/12/1/0/100/0/4/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/2/0/2/0/
=== file player
5/0/1/12/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/2/0/9/0/
=== file parent
5/0/1/12/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/999/0/2/0/
=== file trailing
5/0/1/12/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/2/0/2/0/
x
=== file good
5/0/1/12/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/100/0/0/0/0/0/2/0/2/0/
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
object coin gold coin
grammar show >show
grammar die >die
{+show
set TIME = 0
write "compass " COMPASS ", moves " TOTAL_MOVES ", score " SCORE ", version " INTERNAL_VERSION "^"
write "hall in " hall(parent) ", me in " me(parent) ", coin in " coin(parent) ", count " coin(counter) ", player " player "^"
}
{+die
endgame
write "Goes on.^"
}
=== input
restore empty
restore short
restore huge
restore letters
restore slashes
restore long
restore other
restore player
restore parent
restore trailing
show
restore good
show
die
r
other
q
=== output noeol

>Error reading save file "./empty": it is not a save of this game.

>Error reading save file "./short": it is not a save of this game.

>Error reading save file "./huge": it is not a save of this game.

>Error reading save file "./letters": it is not a save of this game.

>Error reading save file "./slashes": it is not a save of this game.

>Error reading save file "./long": it is not a save of this game.

>Error reading save file "./other": it is not a save of this game.

>Error reading save file "./player": it is not a save of this game.

>Error reading save file "./parent": it is not a save of this game.

>Error reading save file "./trailing": it is not a save of this game.

>compass 0, moves 10, score 0, version 1
hall in 0, me in 1, coin in 1, count 0, player me

>Hall.

>compass 5, moves 0, score 12, version 1
hall in 0, me in 1, coin in 2, count 0, player me

>Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>
