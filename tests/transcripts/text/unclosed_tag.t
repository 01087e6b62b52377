# An unclosed "<" hides everything written after it, the following turns' text included, until
# some later text brings a ">"; the prompt, written directly, stays visible.
=== game
location hall Hall
object me me
player
grammar wait >wait
grammar close >close
{+intro
write "Start.^"
write "shown<hidden"
}
{+after
write "[after]^"
}
{+wait
write "Hidden too.^"
}
{+close
write "gone>visible^"
}
=== input
wait
close
=== output
Start.

>
>visible
[after]

>END OF FILE
