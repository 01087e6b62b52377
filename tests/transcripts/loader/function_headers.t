# Function headers: names on one header line share one body; object functions take the
# label of the record declared last; a blank after the brace adds "_" and the label;
# bodies are never read as declarations, and a body without "}" runs to the end.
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
{+tail
object late late
write "tail end^"
location later Later
=== output
run 1
Examine of cellar
Examine of cellar
Cellar look, self cellar
objects 3 ghost hidden

ERROR: In function "+tail", unknown command "object".
tail end

ERROR: In function "+tail", unknown command "location".
run 2

>END OF FILE
