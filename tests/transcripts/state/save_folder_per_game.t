# Without "bookmarks" in narv.conf the saves live in the player's own folder, one for each game:
# .local/share/narv/saves/GAME/ in the home folder (GAME is the game file's name without its
# extension), made private on the first save. They used to go to /tmp/, which most systems
# empty at boot, and every game shared it: a save of one game was restored into another. A
# file there that another game wrote is refused, and the end-of-game R finds the saves there.
=== file .local/share/narv/saves/game/other
0/0/1/0/1/0/100/0/7/7/
=== game
location hall Hall
{look
write "Hall.^"
}
object me me
player
variable n 1
grammar bump >bump
grammar count >count
grammar die >die
{+bump
set n + 1
}
{+count
write "n " n "^"
}
{+die
endgame
}
=== input
bump
save foyer
bump
count
die
r
other
r
foyer
count
=== output

>
>Game saved.

>
>n 3

>Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
Unable to restore file.
Please type S to start again, R to restore, U to undo or Q to quit

>
ENTER NAME OF SAVE FILE: 
>n 2

>END OF FILE
=== after .local/share/narv/saves/game/foyer
0/1/1/0/1/0/100/0/2/0/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/0/0/0/0/0/1/0/2/0/
