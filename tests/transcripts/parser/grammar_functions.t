# The five function names of a command and their order: the before function, the function
# named after the location, the object or both objects (the second first), the general
# function, the after function. Every name is built before the first function runs, so a
# before function that changes noun1 and declines does not change which function follows.
# A before function that succeeds ends the command; "override" runs the override function
# left for the command, else its default function; a general function that declines counts
# as missing.
=== game
location hall Hall
{look
write "look_hall^"
}
object me me
player
object ball red ball
{take
write "take_ball, noun1 now " noun1 "^"
}
{put_box_override
write "put_box_override_ball^"
}
object box wooden box
object gem gem
grammar look >look
grammar take *present >take
grammar put *present in *present >put
grammar wave >wave
grammar jump >jump
{+before_look
write "+before_look^"
break false
}
{+after_look
write "+after_look^"
}
{+before_take
write "+before_take^"
set noun1 = gem
break false
}
{+take
write "+take^"
override
write "not reached^"
}
{+default_take
write "+default_take^"
}
{+after_take
write "+after_take " noun1 "^"
}
{+put
write "+put^"
override
write "not reached^"
}
{+before_wave
write "+before_wave^"
}
{+wave
write "+wave^"
}
{+after_wave
write "+after_wave^"
}
{+jump
write "+jump^"
break false
}
{+after_jump
write "+after_jump^"
}
=== input
look
take ball
take gem
put ball in box
wave
jump
=== output

>+before_look
look_hall
+after_look

>+before_take
take_ball, noun1 now gem
+after_take gem

>+before_take
+take
+default_take
+after_take gem

>+put
put_box_override_ball

>+before_wave

>+jump

ERROR: Attempt to execute unknown function "+jump".
+after_jump

>END OF FILE
