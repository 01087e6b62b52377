# A command line is read with room for 80 characters: a line of 79 or more characters comes in
# pieces of 79, each its own turn, and the tokenizer drops each piece's last character; a line
# feed left alone is an empty line. A last line without a line feed is not executed.
=== game
location hall Hall
object me me
player
grammar say $text >say
{+say
write "[" $text "]^"
}
=== input noeol
say aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
say BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB
say ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccZsay hi
say never
=== output

>[aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa]

>[bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb]

>A fiendishly clever move.

>[cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc]

>[hi]

>END OF FILE
