# 499 objects and locations load: the last one is numbered 499.
=== game expand
location hall Hall
object me me
player
variable count
@repeat 497 object thing{n} thing
{+intro
set count = objects
write count " " thing497 " " thing497(parent) "^"
}
=== output
499 thing497 1

>END OF FILE
=== status
0
