// diagnostics.h: the findings of narv-check for one game file, sorted and written out.
#pragma once

#include <string>
#include <vector>

namespace check {

class word_list;

enum class severity { error, warning };

// A span of one line: `line` in the interpreter's numbering of the file (the one its own
// messages use; a line cut by the line capacity counts once for every piece), `column` the
// first byte of the span in that line counted from 1, and `end` one past its last byte.
// A column of 0 means the whole line; its first word is shown. A finding about the whole
// game stands on line 1 with an empty span at column 1, which shows no words.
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
// places involved and, where there is one, the corrected text of the line (the "help:" line;
// lines of a fix that takes several are separated by line feeds).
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

// Record a finding about `where`, with the other places involved and the fix, if any; or
// about the whole of reader line `line`.
void error(const span& where, const char* code, const std::string& text,
           const std::vector<note>& notes = {}, const std::string& fix = "");
void warning(const span& where, const char* code, const std::string& text,
             const std::vector<note>& notes = {}, const std::string& fix = "");
void error(long line, const char* code, const std::string& text);
void warning(long line, const char* code, const std::string& text);

// Record a finding about a word the game misspelt, `typed` (the text of `where`): when one of
// `candidates` is near, the message names it ("did you mean") and the fix is the line with
// the word corrected.
void report_misspelling(const span& where, severity kind, const char* code, const std::string& text,
                        const std::string& typed, const word_list& candidates);

// Every finding made so far that no "narv-check: allow" comment silences, sorted by line
// (findings of one line in the order they were made); the list is emptied.
std::vector<finding> take_findings();

// How findings are written: with the source line, a caret under the words, the notes and
// the fix; one line each; or one JSON object a line, for tools.
enum class output_form { full, brief, json };

// Write every finding to standard output in `form`, sorted by line, with the lines and
// columns of the file as an editor counts them. Returns the numbers of errors and warnings.
struct totals {
    int errors = 0;
    int warnings = 0;
};
totals write_findings(const char* file_name, output_form form);

}  // namespace check
