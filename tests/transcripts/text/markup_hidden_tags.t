# Inside a hidden tag "^" and "~" are dropped too, and a second "<" opens nothing: the first
# ">" closes the tag and a later ">" is dropped on its own. A tag left open hides the line
# breaks of later calls until its ">" arrives. A centred text removes its markup with a tag
# state of its own, so an unclosed "<" in it leaves the writer outside any tag.
=== game
location hall Hall
object me me
player
{+intro
write "a<x~y^z>b^"
write "<<nested>shown>^"
write "x>>y^"
write "open<"
write "^^^"
write "~>close^"
centre "ti<tle"
write "after^"
}
=== output
ab
shown
xy
openclose
                                      ti
after

>END OF FILE
