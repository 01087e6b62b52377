// diagnostics.h: the findings of narv-check for one game file, sorted and written out.
#pragma once

#include <string>
#include <vector>

namespace check {

enum class severity { error, warning };

// A span of one line: `line` in the interpreter's numbering of the file (the one its own
// messages use; a line cut by the line capacity counts once for every piece), `column` the
// first byte of the span in that line counted from 1, and `end` one past its last byte.
// A column of 0 means the whole line.
struct span {
    long line = 0;
    int column = 0;
    int end = 0;
};

// Another place that a finding involves: the earlier grammar statement, the other exit, the
// header that swallowed a body. Written as a "note:" after the finding.
struct note {
    span where;
    std::string text;
};

// One finding: where, how bad, its stable code (a short lower-case name with hyphens, such as
// "unreachable-location", which "; narv-check: allow CODE" silences), its message, the other
// places involved and, where there is one, the corrected text of the line (the "help:" line).
struct finding {
    span where;
    severity kind = severity::error;
    std::string code;
    std::string text;
    std::vector<note> notes;
    std::string fix;
};

// Record a finding. The record is kept whole; the writer formats it.
void report(finding found);

// Record a finding about the whole of reader line `line`.
void report(long line, severity kind, const std::string& text);
void error(long line, const std::string& text);
void warning(long line, const std::string& text);

// Every finding made so far, sorted by line (findings of one line in the order they were
// made); the list is emptied.
std::vector<finding> take_findings();

// Write every finding as "FILE:LINE: error: TEXT" or "FILE:LINE: warning: TEXT" to standard
// output, sorted by line (findings of one line in the order they were made), with LINE the
// line of the file as an editor counts it. Returns the numbers of errors and warnings.
struct totals {
    int errors = 0;
    int warnings = 0;
};
totals write_findings(const char* file_name);

}  // namespace check
