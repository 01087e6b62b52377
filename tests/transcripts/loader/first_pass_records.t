# Variables, constants, synonyms, filtered words and grammar lines of the first pass,
# with the values their words give, and the eight built-in variables before them. Of two
# constants or two variables with one name the one declared first is found.
=== game
variable plain
variable yes true
variable no false
variable negative -12x
variable signed +7
variable word abc
variable big 99999999999
variable SCORE 55
constant truth true
constant mixed 12abc
constant low -2147483649
constant lucky 7
constant lucky 8
variable twin 1
variable twin 2
synonym hi hello
filter please extra words
grammar hello >hello
grammar hello hello >twice
location hall Hall
object me me
player
{+intro
write plain " " yes " " no " " negative " " signed " " word " " big " " SCORE "^"
write truth " " mixed " " low " " lucky " " twin "^"
write COMPASS " " TOTAL_MOVES " " TIME " " SCORE " " INTERNAL_VERSION " " DISPLAY_MODE " " MAX_RAND " " ARGUMENT "^"
}
{+hello
write "Hello yourself.^"
}
{+twice
write "Twice.^"
}
=== input
please hi
hi please hi
=== output
0 1 0 -12 7 0 2147483647 0
0 12 -2147483648 7 1
0 0 0 0 1 0 100 0

>Hello yourself.

>Twice.

>END OF FILE
