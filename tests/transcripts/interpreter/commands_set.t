# "set" with every operator (only the first character of the operator word counts), on a
# variable, an element, a noun cell and "here"; its errors; and 32-bit arithmetic that wraps,
# the smallest integer divided by -1 included.
=== game
location hall Hall
location cellar Cellar
object me me
player
object lamp lamp
variable x 10
constant limit 3
{+intro
set x + 5
write x ","
set x - 3
write x ","
set x * 2
write x ","
set x / 5
write x ","
set x = -7
write x ","
set x / 2
write x ","
set x += 4
write x ","
set x == 9
write x "^"
set x / 0
set x % 2
set nosuch = 1
set limit = 1
set x =
write x "^"
set lamp(mass) = 5
set noun2 = lamp
set here = cellar
write lamp(mass) "," noun2 "," here "^"
set x = 2147483647
set x + 1
write x ","
set x / -1
write x ","
set x - 1
write x ","
set x * 2
write x "^"
}
=== output
15,12,24,4,-7,-3,1,9

ERROR: In function "+intro", division by zero error.

ERROR: In function "+intro", illegal operator "%".

ERROR: In function "+intro", reference to undefined container "nosuch".

ERROR: In function "+intro", reference to undefined container "limit".

ERROR: In function "+intro", "set" command with insufficient parameters.
9
5,lamp,cellar
-2147483648,-2147483648,2147483647,-2

>END OF FILE
