# Resolving the word DARKNESS brings the darkness bit (2048) of the player's location up
# to date: set while the dark cave has no light, cleared once a luminous object is there.
# Testing the bit by its number refreshes nothing, so it shows what was stored last.
=== game
location cave Cave
has DARK
object me me
player
object lamp lamp
variable v
{+intro
if cave has 2048
write "bit at start^"
endif
set v = DARKNESS
write v "^"
if cave has 2048
write "dark: bit set^"
endif
ensure lamp has LUMINOUS
if cave has 2048
write "still set before the next refresh^"
endif
if cave has DARKNESS
write "never^"
endif
if cave hasnt 2048
write "lit: bit cleared^"
endif
}
=== output
2048
dark: bit set
still set before the next refresh
lit: bit cleared

>END OF FILE
