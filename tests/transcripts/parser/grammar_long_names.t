# Long labels and a long action make the names of the specific and the override function
# outgrow the name buffers. A cut copy of each such name is the name of another declared
# function here; the whole name finds no function, so the general and the default function
# run instead. An override name of exactly the buffer's size still fits and runs.
=== game
location hall Hall
object me me
player
object llllllllllllllllllllllllllllllllllllllll key
object mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm lock
object llllllllllllllllllllllllllllllllll decoy
{take_mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm
write "cut specific name^"
}
object lllllllllllllllllllllllll decoy
{take_mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm_override
write "cut override name^"
}
object lllllllllllllllllllllllllllllll rag
{rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx_override
write "override of the rag^"
}
grammar take *present with *present >take
grammar rub *present >rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
{+take
write "+take^"
override
}
{+default_take
write "+default_take^"
}
{+rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
write "+rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx^"
override
}
{+default_rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
write "+default_rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx^"
}
=== input
take key with lock
rub key
rub rag
=== output

>+take
+default_take

>+rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
+default_rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

>+rubxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
override of the rag

>END OF FILE
