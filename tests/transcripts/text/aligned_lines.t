# "right" pads a text to end in the last column (markup counted in its length, not written) and
# leaves an empty line after it; "centre" pads by half the room left, after removing the
# markup, with no empty line; a text longer than the width is written unpadded and wrapped; an
# aligned text joins whatever the chunk holds. "more" shows the centred pager prompt.
=== game
location hall Hall
object me me
player
{+intro
right "abcd efgh"
right "<b>ab"
right "This line of text is far too long to be aligned within the width of the screen at all"
centre "Title"
centre "<b>Ti~tle~^"
write "ab"
centre "Title"
centre "This line of text is far too long to be aligned within the width of the screen at all"
more
write "after the key^"
}
=== input
x
=== output
                                                                      abcd efgh

                                                                          ab

This line of text is far too long to be aligned within the width of the screen
at all

                                     Title
                                    Ti"tle"
ab                                     Title
This line of text is far too long to be aligned within the width of the screen
at all
                              ---[PRESS ENTER]---
after the key

>A fiendishly clever move.

>END OF FILE
