// coverage.h: which functions of a game and which of their body lines the tests reached.
#pragma once

#include <string>

namespace coverage {

// A zeroed region of `size` bytes that forked tests share with this process, or null when
// none can be had. It lives until the process ends.
unsigned char* shared_marks(long size);

// Load the game file `game` (named `shown` in the report) as narv-check reads it and write
// to standard output a "FILE:LINE: ..." line for every function that no test ran and every
// body line of the functions that ran that no test reached, then the summary. `reached` holds
// a 1 at each file position after a reached line (see interpreter::line_observer). With a
// `directory`, also write there NAME.html, the game's text with every line marked. Returns
// false, with the reason in `problem`, when the game or the page cannot be read or written.
bool write_report(const std::string& game, const std::string& shown, const unsigned char* reached,
                  const std::string& directory, std::string& problem);

}  // namespace coverage
