# The after function run at the end of a command is the one in the name buffer then: a
# "proxy" in one of the command's functions matched a command of its own and rebuilt the
# buffers, so the after function of the proxied command runs a second time and the outer
# command's own never runs. Alike whether the proxy is in the general function (put), the
# specific function (hide) or a before function that then declines (stash). A proxied line
# that matches no grammar statement leaves the buffers alone (drop).
=== game
location hall Hall
object me me
player
object ball red ball
{hide_box
proxy "take" noun1
write "Hidden.^"
}
object box wooden box
grammar put *present in *here >put
grammar hide *present in *here >hide
grammar stash *present in *here >stash
grammar take *present >take
grammar drop *present >drop
{+take
write "Taken.^"
}
{+after_take
write "[+after_take]^"
}
{+put
proxy "take" noun1
write "Put.^"
}
{+after_put
write "[+after_put]^"
}
{+after_hide
write "[+after_hide]^"
}
{+before_stash
proxy "take" noun1
break false
}
{+stash
write "Stashed.^"
}
{+after_stash
write "[+after_stash]^"
}
{+drop
proxy "jump"
write "Dropped.^"
}
{+after_drop
write "[+after_drop]^"
}
=== input
put ball in box
hide ball in box
stash ball in box
drop ball
=== output

>Taken.
[+after_take]
Put.
[+after_take]

>Taken.
[+after_take]
Hidden.
[+after_take]

>Taken.
[+after_take]
Stashed.
[+after_take]

>You can't use the word "jump" in that context.
Dropped.
[+after_drop]

>END OF FILE
