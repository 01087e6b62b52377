// reader.h: loading a game file into the world tables, and the load-time error reporters.
#pragma once

namespace loader {

// Load the declarations of the open game file in two passes. Ends the program on errors.
void read_gamefile();

// Load-time messages; the reader counts the errors they report.
void noproperr(long line);
void unkkeyerr(long line, int index);
void unkobjerr(long line, int index);

}  // namespace loader
