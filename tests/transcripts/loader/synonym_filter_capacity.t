# Synonym and filtered words are stored cut at 40 characters: with significance
# unlimited, the cut word is replaced or dropped, and the word typed in full is not.
=== config
significance -1
=== game
location hall Hall
object me me
player
synonym aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxyz look
filter bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxyz
grammar look >look
{+look
write "look^"
}
=== input
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
look bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxyz
look bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxyz
=== output

>look

>look

>You can't use the word "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaxyz" in that
context.

>You can't use the word "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbxyz" in that
context.

>END OF FILE
