# The results of "break" in all its forms, as a calling "break" and the grammar matcher see
# them: a "}" line, "break" and "break true" give 1 and end the caller; "break false" and a
# function that does not exist give 0 and the caller goes on; a called "break" with a
# function that returns 0 goes on itself; a body cut off by the end of the file gives 1.
# The argument of "break" is resolved twice.
=== game
location hall Hall
object me me
player
variable v
grammar wave >wave
grammar jump >jump
grammar sing >sing
{+intro
execute +t_close
write "^"
execute +t_break
write "^"
execute +t_true
write "^"
execute +t_false
write "^"
execute +t_missing
write "^"
execute +t_chain
write "^"
execute +t_eof
write "^"
break +r_arg 42
write "after arg^"
break +r_arg nothing_at_all
write "^"
}
{+t_close
break +r_close
write "went on"
}
{+t_break
break +r_break
write "went on"
}
{+t_true
break +r_true
write "went on"
}
{+t_false
break +r_false
write "went on"
}
{+t_missing
break +r_missing
write "went on"
}
{+t_chain
break +r_chain
write "went on"
}
{+t_eof
break +r_eof
write "went on"
}
{+r_close
write "close:"
}
{+r_break
write "break:"
break
write "X"
}
{+r_true
write "true:"
break true
write "X"
}
{+r_false
write "false:"
break false
write "X"
}
{+r_chain
write "chain:"
break +r_false
write "on:"
}
{+r_arg
set v = noun4
write "noun4=" v " ARGUMENT=" ARGUMENT "^"
break false
}
{+before_wave
break false
}
{+wave
write "You wave.^"
}
{+before_jump
write "No jumping.^"
break
}
{+jump
write "X^"
}
{+after_jump
write "X^"
}
{+sing
break false
}
{+after_sing
write "after sing^"
}
{+r_eof
write "eof:"
=== input
wave
jump
sing
=== output
close:
break:
true:
false:went on
went on
chain:false:on:
eof:
noun4=42 ARGUMENT=42
after arg

ERROR: In function "+intro", reference to undefined container "nothing_at_all".

ERROR: In function "+intro", reference to undefined container "nothing_at_all".

ERROR: In function "+r_arg", reference to undefined container "noun4".
noun4=0 ARGUMENT=0


>You wave.

>No jumping.

>
ERROR: Attempt to execute unknown function "+sing".
after sing

>END OF FILE
