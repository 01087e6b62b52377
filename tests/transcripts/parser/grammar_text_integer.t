# "$text" takes exactly one word, a quoted text included; "$integer" takes an integer
# literal (5-3 reads as 5, an empty quoted word as 0) and leaves any other word to the next
# statement. Literal words match by their first eight characters, and a word typed like a
# special grammar word is that literal: "*held" typed fills no object.
=== game
location hall Hall
{press
write "press_hall^"
}
object me me
player
variable number
grammar say $text >say
grammar dial $integer >dial
grammar dial $text >dialword
grammar inventory >inventory
grammar press *held >press
{+say
write "You say " $text ".^"
}
{+dial
set number = $integer
write "You dial " number ".^"
}
{+dialword
write "You dial the word " $text ".^"
}
{+inventory
write "You have nothing.^"
}
=== input
say hello
say "hello, world"
say hello world
dial 42
dial -7
dial 5-3
dial five
dial ""
inventor
inventories
inv
press *held
=== output

>You say hello.

>You say hello, world.

>You can't use the word "world" in that context.

>You dial 42.

>You dial -7.

>You dial 5.

>You dial the word five.

>You dial 0.

>You have nothing.

>You have nothing.

>You can't use the word "inv" in that context.

>press_hall

>END OF FILE
