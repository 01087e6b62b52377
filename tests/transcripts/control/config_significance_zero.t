# With "significance" 0 every word agrees with every other in the comparisons by significance,
# so the first command word tested, "quit", catches any line: "look" asks whether to quit.
=== config
significance 0
=== game
location hall Hall
object me me
player
grammar look >look
{+look
write "Looking.^"
}
=== input
look
n
=== output

>
Are you sure you want to quit? >Returning to game.

>END OF FILE
