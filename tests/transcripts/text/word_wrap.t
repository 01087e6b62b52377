# Word wrap at a width of 30: a chunk of exactly 30 characters is one line; a space at position
# 30 is the break (the rest on the next line, an empty rest as an empty line); without a space
# in positions 1 to 30 the whole chunk is one line; position 0 never breaks; the rightmost space
# is the break and further spaces stay at the start of the rest.
=== config
columns 30
=== game
location hall Hall
object me me
player
{+intro
write "abcdefghij abcdefghij abcdefgh^"
write "aaaaaaaaa bbbbbbbbbbbbbbbbbbbb rest^"
write "aaaaaaaaa bbbbbbbbbbbbbbbbbbbb ^"
write "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx tail^"
write " yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy^"
write "aaaaaaaaaaaaaaaaaaaaaaaaaaaaa   bbbbb^"
write "The quick brown fox jumps over the lazy dog and then runs far away into the woods.^"
}
=== output escaped
abcdefghij abcdefghij abcdefgh
aaaaaaaaa bbbbbbbbbbbbbbbbbbbb
rest
aaaaaaaaa bbbbbbbbbbbbbbbbbbbb

xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx tail
 yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
aaaaaaaaaaaaaaaaaaaaaaaaaaaaa\x20
 bbbbb
The quick brown fox jumps over
the lazy dog and then runs far
away into the woods.

>END OF FILE
