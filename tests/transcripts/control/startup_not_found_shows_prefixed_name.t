# A game file found neither as typed nor under the configured path is reported with the
# prefixed name in double quotes and status 1; given as an argument, no banner is shown.
=== config
path "stories/"
=== args
missing.narv
=== output

ERROR: Unable to open game file "stories/missing.narv", can't continue.
=== status
1
