// reader.h: loading a game file into the world tables.
#pragma once

#include <cstddef>

namespace loader {

// For narv-check; the console program never sets it. While set, a load goes on past the
// conditions that end the program: a record without label or name is still created (so the
// numbering of the two passes stays in step), records past the 499th are reported and dropped
// with their property lines, and counted errors neither print the count nor end the program.
extern bool keep_going;                       // set by narv-check only

// An object's function is named by the header word cut to this many characters, "_" and the
// object's label.
constexpr std::size_t function_part_capacity = 59;

// Load the declarations of the open game file in two passes. Ends the program on errors.
// Each load-time message is a text::diagnostic about the line being read.
void read_gamefile();

}  // namespace loader
