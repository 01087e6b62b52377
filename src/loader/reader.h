// reader.h: loading a game file into the world tables, and the load-time error reporters.
#pragma once

#include <vector>

namespace loader {

// For narv-check; the console program never sets it. While set, a load goes on past the
// conditions that end the program: a record without label or name is still created (so the
// numbering of the two passes stays in step), records past the 499th are reported and dropped
// with their property lines, and counted errors neither print the count nor end the program.
extern bool keep_going;                       // set by narv-check only

// The number of the line being read in the current pass (the line of a load-time message).
long current_line();

// Load the declarations of the open game file in two passes. Ends the program on errors.
void read_gamefile();

// The keywords that begin a declaration or a property line, for the author's tools (a
// direction, an element or a constant begins a property line too).
std::vector<const char*> keyword_names();

// Load-time messages; the reader counts the errors they report.
void noproperr(long line);
void unkkeyerr(long line, int index);
void unkobjerr(long line, int index);

}  // namespace loader
