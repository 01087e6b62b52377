# Arrow, function and Ctrl keys typed at the prompt and at the questions never reach the
# screen: control characters other than the line feed and the tab are dropped, and escape
# sequences whole, before the echo, the lower-casing and the word messages see the line.
# What is dropped takes no room, so a long line comes in the same 79-character pieces as
# without the keys, and the two-character reply of the numbered question still holds "2".
=== config
echo
=== game
location hall Hall
object me me
player
object key1 brass key
object key2 brass key
grammar say $text >say
grammar take *present >take
{+say
write "[" $text "]^"
}
{+take
write "You take " noun1{label} ".^"
}
{+intro
write "Hello.^"
}
{+score
write "No score.^"
}
=== input escaped
\x1b[Dsay \x1b[A\x1b[Bhi\x1bOP\x1b[15~\x01\x03\x04\x08\x0c\x1a\x7f
jump\x1b[C
say cccccccccccccccccccccccccc\x1b[D\x1b[Dcccccccccccccccccccccc\x1b[1;5Dcccccccccccccccccccccccccc\x02Zsay hi
take key
\x1b[B2
restart
\x1bOQy
quit
\x1b[Cyes
=== output
Hello.

>say hi
[hi]

>jump
You can't use the word "jump" in that context.

>say ccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccZ[cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc]

>say hi
[hi]

>take key
Are you referring to:
  [1] the key1
  [2] the key2

Type the number of the object >
You take key2.

>restart

Are you sure you want to restart? >
Restarting...
Hello.

>quit

Are you sure you want to quit? >
No score.
