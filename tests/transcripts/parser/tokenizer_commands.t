# A typed command is lower-cased, cut into words, cleared of its filtered words and given its
# synonyms before the grammar sees it: a quoted word keeps its separators and is not filtered,
# a comment ends the command, and a line of filtered words only is an empty command. Synonyms
# are declared in lower case since the command is lower-cased first.
=== game
location hall Hall
object me me
player
filter the
filter a
synonym grab take
grammar take $text >take
{+take
write "[take " $text "]^"
}
=== input
GRAB the lamp
take a the a "the lamp, lit"
  The A the
take lamp ; a comment, grab
=== output

>[take lamp]

>[take the lamp, lit]

>A fiendishly clever move.

>[take lamp]

>END OF FILE
