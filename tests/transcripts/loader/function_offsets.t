# Function bodies are found again by byte position, also far beyond a line of 100,000
# characters and with carriage returns in the file: a call from the start of the file to
# the end and back resumes each body exactly on its next line. A header line of 1023
# characters or more is a header for its first 1023 characters; the rest of that line is
# the first line of the body.
=== game escaped expand
location hall Hall\r
object me me\r
player\r
{+intro\r
write "intro starts^"\r
execute +far\r
write "back in intro^"\r
execute +near\r
execute +far\r
execute +piece\r
write "intro ends^"\r
}\r
{+near\r
write "near^"\r
}\r
@string 100000 #
{+far\r
write "far^"\r
}\r
{+piece                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                                        write "rest of the header line^"\r
write "piece body^"\r
}\r
=== output
intro starts
far
back in intro
near
far
rest of the header line
piece body
intro ends

>END OF FILE
