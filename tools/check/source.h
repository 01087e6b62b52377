// source.h: the lines of a game file as the interpreter reads them, cut into words, and the
// function bodies they form.
#pragma once

#include <string>
#include <vector>

namespace check {

// One line as the game file reader returns it.
struct source_line {
    std::string text;                         // as read, with its line feed when it has one
    long physical = 0;                        // the line of the file as an editor counts it
    long end_offset = 0;                      // file position after the line
    std::vector<std::string> words;           // the tokenizer's words
    std::string dropped;                      // first word past the word limit, if any
    bool in_body = false;                     // part of a function body (its "}" included)
};

// The lines, indexed by the reader's line number from 1 (entry 0 is empty). Line numbers are
// signed, as the reader counts them, so the table takes them as they are.
struct line_table : std::vector<source_line> {
    using base = std::vector<source_line>;
    source_line& operator[](long line) { return base::operator[](static_cast<std::size_t>(line)); }
    const source_line& operator[](long line) const
    {
        return base::operator[](static_cast<std::size_t>(line));
    }
};
extern line_table lines;
extern std::string unread_last_line;          // a last line without a line feed, never read

// A function header with its body.
struct function_span {
    long header = 0;                          // reader line of the header
    long last = 0;                            // reader line of the closing "}" or the last line
    bool closed = false;                      // a "}" line ends the body
    int self = 0;                             // the record declared last before the header
};
extern std::vector<function_span> spans;

// Read the open game file from its start into `lines`, `spans` and `unread_last_line`.
void read_source();

// The editor's line number of reader line `line`.
long physical_line(long line);

// The words of reader line `line` (empty for a line number outside the file).
const std::vector<std::string>& words_of(long line);

}  // namespace check
