# Several pages: at a depth of 10 the pager prompt comes after every 9 counted lines, each
# prompt takes one character of the input, and the count starts again after each key. The line
# end before the command prompt is counted too, so it can bring the pager before ">"; what the
# pager leaves of an input line is the next command line.
=== config
lines 10
=== game expand
location hall Hall
object me me
player
{+intro
@repeat 30 write "line {n}^"
}
{+after
@repeat 8 write "after {n}^"
}
=== input
abcd

=== output
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
                              ---[PRESS ENTER]---
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
                              ---[PRESS ENTER]---
line 19
line 20
line 21
line 22
line 23
line 24
line 25
line 26
line 27
                              ---[PRESS ENTER]---
line 28
line 29
line 30
after 1
after 2
after 3
after 4
after 5
after 6
after 7
after 8

                              ---[PRESS ENTER]---
>A fiendishly clever move.
after 1
after 2
after 3
after 4
after 5
after 6
after 7
after 8

                              ---[PRESS ENTER]---
>END OF FILE
