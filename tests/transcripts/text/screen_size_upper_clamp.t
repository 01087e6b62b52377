# A configured width above 254 is clamped to 254, so a right-aligned or centred line still fits
# its 255-character buffer; a depth above 1000 is clamped to 1000.
=== config
columns 300
lines 5000
=== game
location hall Hall
object me me
player
variable w
variable d
{+intro
set w = screen_width
set d = screen_depth
write w " " d "^"
right "x"
centre "Title"
}
=== output
254 1000
                                                                                                                                                                                                                                                             x

                                                                                                                            Title

>END OF FILE
