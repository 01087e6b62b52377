# A called function starts with the caller's loop positions: its "until" without a "repeat"
# of its own goes back to the caller's "repeat" and goes on reading the caller's lines as
# its own body (its name is in their messages), until the "}" of the caller ends it. The
# frame gives the caller its position back, so its own loop goes on after the call.
=== game
location hall Hall
object me me
player
variable i
{+intro
repeat
write "top" i " "
set i + 1
execute +callee
write "after" i " "
until i > 3
write "done "
bogus
}
{+callee
write "in "
until i > 1
write "cend "
}
=== output
top0 in top1 in cend after2 top2 in cend after3 top3 in cend after4 done 
ERROR: In function "+callee", unknown command "bogus".
after4 done 
ERROR: In function "+intro", unknown command "bogus".

>END OF FILE
