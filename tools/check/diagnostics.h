// diagnostics.h: the findings of narv-check for one game file, sorted and written out.
#pragma once

#include <string>

namespace check {

enum class severity { error, warning };

// Record a finding about line `line` in the interpreter's numbering of the file (the one its
// own messages use; a line cut by the line capacity counts once for every piece).
void report(long line, severity kind, const std::string& text);

void error(long line, const std::string& text);
void warning(long line, const std::string& text);

// Write every finding as "FILE:LINE: error: TEXT" or "FILE:LINE: warning: TEXT" to standard
// output, sorted by line (findings of one line in the order they were made), with LINE the
// line of the file as an editor counts it. Returns the numbers of errors and warnings.
struct totals {
    int errors = 0;
    int warnings = 0;
};
totals write_findings(const char* file_name);

}  // namespace check
