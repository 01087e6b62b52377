# The other keys: "condensed" drops the blank line before each listed object, "notify" keeps
# score notices on, "echo" shows each command line as typed, "significance" 3 lets "exami"
# stand for "examine" and "resto" for "restart" (tested before "restore"), "bookmarks" is a
# plain prefix (quoted, so its colon survives), and "path" is where the game file is found.
=== config
condensed
notify
echo
significance 3
bookmarks "./drive:save-"
path stories/
=== file stories/game.narv
location hall Hall
{look
write "Hall.^"
}
object me me
player
object coin gold coin
mass 1
object key iron key
mass 1
grammar examine >examine
{+intro
look
}
{+examine
points 1
}
=== input
EXAMI
sav
resto
n
=== output
Hall.
coin
key

>EXAMI

[YOUR SCORE JUST WENT UP BY 1 POINT]

>sav
Game saved.

>resto

Are you sure you want to restart? >Returning to game.

>END OF FILE
=== after drive:save-bookmark
0/1/1/1/1/0/100/0/0/0/0/0/0/0/0/0/0/0/0/0/0/131073/0/0/0/0/0/0/100/0/0/0/0/0/1/0/0/0/0/0/0/0/1/0/0/0/0/0/1/0/0/0/0/0/0/0/1/0/0/0/0/0/1/0/2/0/
