# Aligned lines at the edges, at a width of 30: a right-aligned text of exactly 30 characters
# has no padding; a longer one is not padded and wraps; a text of markup only is padded by its
# full length and shows as spaces. Centring rounds the padding down, counts the text after the
# markup is removed, and pads an empty text to the middle.
=== config
columns 30
=== game
location hall Hall
object me me
player
{+intro
right "abcdefghijklmnopqrstuvwxyz1234"
right "abcdefghij abcdefghij abcdefghij"
right "<b>"
centre "ab"
centre "abc"
centre "abcdefghijklmnopqrstuvwxyz1234"
centre "<i>~x~"
centre ""
}
=== output escaped
abcdefghijklmnopqrstuvwxyz1234

abcdefghij abcdefghij
abcdefghij

                          \x20

              ab
             abc
abcdefghijklmnopqrstuvwxyz1234
             "x"
              \x20

>END OF FILE
