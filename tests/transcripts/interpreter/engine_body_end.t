# A body ends at a line whose first character is "}" (whatever follows it) or at the end of the
# file. An indented "}" is an unknown command when performed and passes silently when skipped;
# unknown command words, letter case included, are reported and the body goes on.
=== game
location hall Hall
object me me
player
{+intro
Write "X^"
write "one^"
  }
if 1 = 2
 }
endif
write "two^"
execute +last
write "back^"
}junk
{+last
write "last^"
=== output

ERROR: In function "+intro", unknown command "Write".
one

ERROR: In function "+intro", unknown command "}".
two
last
back

>END OF FILE
