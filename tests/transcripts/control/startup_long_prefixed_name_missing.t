# A long prefixed name that opens nowhere is reported whole, as it was tried, not cut at 80
# characters.
=== config
path "a_long_directory_of_stories_kept_for_the_players_of_this_house/"
=== args
missing_the_name_of_a_rather_long_game_file.narv
=== output

ERROR: Unable to open game file
"a_long_directory_of_stories_kept_for_the_players_of_this_house/missing_the_name_of_a_rather_long_game_file.narv", can't continue.
=== status
1
