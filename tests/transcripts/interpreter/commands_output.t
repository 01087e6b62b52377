# "points" with 1, 5, -1 and a word that is no number; "right" leaves an empty line and
# "centre" does not; "write" and "print" with variables, constants, the captured text, labels,
# element values, plain words and markup, with nothing between items; the insufficient-
# parameters messages; "execute" of an undefined function writes nothing; "terminate" ends at
# once and text after the last line break is lost.
=== config
lines 100
=== game
location hall Hall
object me me
player
object lamp lamp
mass 5
variable x 7
constant limit 3
grammar say $text >say
grammar stop >stop
{+intro
points 1
points 5
points -1
points abc
write SCORE "^"
right "ab cd"
centre "Title"
write "v=" x " c=" limit " t=[" $text "] l=" lamp " m=" lamp(mass) " w=" plain "^"
print "a~b~ " "hidden<tag>" "^"
write
execute
points
right
centre
execute +nowhere_to_be_found
write "end^"
}
{+say
write "[" $text "]^"
}
{+stop
write "shown^lost"
terminate
}
=== input
say hi
stop
=== output

[YOUR SCORE JUST WENT UP BY 1 POINT]

[YOUR SCORE JUST WENT UP BY 5 POINTS]

[YOUR SCORE JUST WENT UP BY -1 POINTS]

[YOUR SCORE JUST WENT UP BY abc POINTS]
5
                                                                          ab cd

                                     Title
v=7 c=3 t=[] l=lamp m=5 w=plain
a"b" hidden

ERROR: In function "+intro", "execute" command with insufficient parameters.

ERROR: In function "+intro", "points" command with insufficient parameters.

ERROR: In function "+intro", "right" command with insufficient parameters.

ERROR: In function "+intro", "centre" command with insufficient parameters.
end

>[hi]

>shown
