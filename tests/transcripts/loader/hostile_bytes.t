# Hostile bytes load without harm: a NUL ends the line as the tokenizer sees it, bytes
# above 127 are ordinary characters, an unclosed quote runs to the end of the line, a
# 200-character label is cut to 40 and still names its functions, and a line of 100,000
# characters inside a body is read in pieces.
=== game escaped expand
location abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr Hall
{look
write "Look of " self "^"
}
\x00object ghost ghost
object me me\x00 trailing
player
object caf\xc3\xa9 caf\xc3\xa9 \xff\xfe
mass 1
long "Caf\xc3\xa9 au lait.
variable count
{+intro
write "x^" \x00 junk
write me{names} "^"
set count = objects
write count caf\xc3\xa9{names} "^"
@string 100000 #
write "after the long line^
look
}
=== output escaped
x
 m
3 caf\xc3\xa9 \xff\xfe
after the long line
Look of abcdefghijklmnopqrstuvwxyzabcdefghijklmn

Caf\xc3\xa9 au lait.

>END OF FILE
