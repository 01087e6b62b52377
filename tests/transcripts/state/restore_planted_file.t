# A save file written by an earlier run (save_writes_file.t writes this line) is read back
# into the same game: every field takes effect, the location is described in full and the
# restore takes no time. A static object keeps the place it has now. An undo right after the
# restore returns to the state before it; restoring again brings the saved state back.
=== config
bookmarks ./
=== file bookmark
0/1/1/0/1/0/100/0/15/-2/5/0/0/0/0/0/0/0/0/0/0/0/0/131072/0/0/0/0/0/0/100/-3/0/0/0/0/1/0/0/0/0/0/0/0/3/0/0/7/0/0/2/262208/0/1/0/0/0/0/0/0/0/0/0/0/0/131072/2/3/
=== game
location hall Hall
north study
{look
write "Hall.^"
}
object me me
player
object lamp brass lamp
mass 3
has LUMINOUS
object statue marble statue
static
location study Study
south hall
variable gold 5
variable keys -2
filter the
grammar polish >polish
grammar kick >kick
grammar show >show
{+polish
set gold + 10
set lamp(counter) = 7
ensure lamp has ON
move lamp to me
set noun4 = lamp
}
{+kick
move statue to study
}
{+show
write "gold " gold ", keys " keys ", moves " TOTAL_MOVES ", lamp " lamp(counter) " in " lamp(parent) ", me " me(quantity) ", fourth " noun4 ", statue in " statue(parent) "^"
if lamp has ON
write "lamp is on^"
endif
}
=== input
kick
restore
undo
show
restore
show
=== output

>
>Hall.

>Previous move undone.

Hall.

lamp

>gold 5, keys -2, moves 1, lamp 0 in 1, me 0, fourth noun4, statue in 5

>Hall.

>gold 15, keys -2, moves 1, lamp 7 in 2, me -3, fourth lamp, statue in 5
lamp is on

>END OF FILE
