# A game file named like an option opens by a path: ./--help is a game file, not a question.
=== args
./--help
=== file --help
location hall Hall
object me me
player
{+intro
write "A game called --help.^"
}
=== output
A game called --help.

>END OF FILE
