# A path prefix and a game file name that together pass 80 characters are opened whole, so the
# game under the long prefix loads.
=== config
path "a_long_directory_of_stories_kept_for_the_players_of_this_house/"
=== file a_long_directory_of_stories_kept_for_the_players_of_this_house/the_name_of_a_rather_long_game_file.narv
location cave Cave
object me me
player
{+intro
write "The long way in.^"
}
=== args
the_name_of_a_rather_long_game_file.narv
=== output
The long way in.

>END OF FILE
