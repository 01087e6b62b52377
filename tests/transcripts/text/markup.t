# The writer's markup: "^" ends a line ("^^" an empty one, a leading "^" ends the pending line
# first); "~" is a double quote; hidden tags vanish, also across calls with "^" inside them; a
# lone ">" is dropped; text without "^" waits and joins the next text; "%" means nothing.
=== game
location hall Hall
object me me
player
{+intro
write "word^"
write "^word^"
write "x^^y^"
write "a~quoted~b^"
write "<b>alone<i>^"
write "one > two^"
write "before<hid"
write "den^still>after^"
write "pending "
write "joined" "^"
write "100%d %s\n^"
}
=== output
word

word
x

y
a"quoted"b
alone
one  two
beforeafter
pending joined
100%d %s\n

>END OF FILE
