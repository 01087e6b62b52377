# A declaration-level line of 100,000 characters is read as 98 pieces of at most 1023
# characters, each counted, so the line after it is line 102.
=== game expand
location hall Hall
object me me
player
@string 100000 #
bogus
=== output

ERROR: In line 102, unknown keyword "bogus".
1 error detected.
=== status
48
