# The grammar lines build one tree: "look" with its action and "look *present" with
# another share the node of "look", whose two continuations are tried in file order; new
# first words join the root's siblings; a statement given twice changes nothing; words
# are stored as written, so an upper-case word never matches the lower-cased command.
=== game
location hall Hall
object me me
player
object lamp lamp
grammar look >look
grammar look *present >examine
grammar Shout >shout
grammar wave >wave
grammar wave >wave
{+look
write "look^"
}
{+examine
write "examine " noun1 "^"
}
{+shout
write "never^"
}
{+wave
write "wave^"
}
=== input
look
look lamp
shout
wave
=== output

>look

>examine lamp

>You can't use the word "shout" in that context.

>wave

>END OF FILE
