# Function headers: names on one header line share one body; object functions take the
# label of the record declared last; a blank after the brace adds "_" and the label;
# bodies are never read as declarations, and a body without "}" runs to the end. The
# name of an object function is cut to 59 characters before "_" and the label are added,
# a global one to 80 characters.
=== game
location hall Hall
object me me
player
variable count
variable total
{+intro +eachturn
set count + 1
write "run " count "^"
if count = 1
execute _cellar
execute examine_cellar
execute look_cellar
write "whole name ["
execute aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa_cellar
write "], cut name ["
execute aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa_cellar
write "]^"
execute +ppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp
set total = objects
write "objects " total " " ghost " " hidden "^"
execute +tail
endif
}
{+unused
object ghost ghost
variable hidden 5
}
location cellar Cellar
{look
write "Cellar look, self " self "^"
}
{ examine
write "Examine of " self "^"
}
{aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
write "found"
}
{+pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppqqq
write "global function, name cut^"
}
{+tail
object late late
write "tail end^"
location later Later
=== output
run 1
Examine of cellar
Examine of cellar
Cellar look, self cellar
whole name [], cut name [found]
global function, name cut
objects 3 ghost hidden

ERROR: In function "+tail", unknown command "object".
tail end

ERROR: In function "+tail", unknown command "location".
run 2

>END OF FILE
