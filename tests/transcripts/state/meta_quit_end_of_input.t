# The end of input while the quit question waits for its answer ends the program as at the
# command prompt, "END OF FILE" and status 0, even after a "y" without its line feed: the
# answer was never completed, so "+score" does not run.
=== game
location hall Hall
object me me
player
{+score
write "Final score " SCORE "^"
}
=== input noeol
quit
y
=== output

>
Are you sure you want to quit? >END OF FILE
=== status
0
