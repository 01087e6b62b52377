// source.h: the lines of a game file as the interpreter reads them, cut into words, and the
// function bodies they form.
#pragma once

#include <string>
#include <vector>

#include "check/diagnostics.h"

namespace check {

// Where one word stands in its line: bytes from `start` up to `end`, counted from 0, its
// double quotes included when it has them; `quoted` when it was written in double quotes
// (then `start` is at the opening quote).
struct word_place {
    std::size_t start = 0;
    std::size_t end = 0;
    bool quoted = false;
};

// The column of byte `offset` of a line, counted from 1.
inline int column_of(std::size_t offset)
{
    return static_cast<int>(offset) + 1;
}

// One line as the game file reader returns it.
struct source_line {
    std::string text;                         // as read, with its line feed when it has one
    long physical = 0;                        // the line of the file as an editor counts it
    long end_offset = 0;                      // file position after the line
    std::vector<std::string> words;           // the tokenizer's words
    std::vector<word_place> places;           // where each of `words` stands in `text`
    long piece_start = 0;                     // bytes of its editor line before it (a piece
                                              // of a line longer than the line capacity)
    std::vector<std::string> allowed;         // the codes of a "narv-check: allow" comment
    std::string dropped;                      // first word past the word limit, if any
    int dropped_start = 0;                    // where it begins in `text`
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

// True when `line` declares a record: a line outside the bodies and their headers whose
// first word is "object" or "location".
bool declares_record(const source_line& line);

// Read the open game file from its start into `lines`, `spans` and `unread_last_line`.
void read_source();

// The editor's line number of reader line `line`.
long physical_line(long line);

// The words of reader line `line` (empty for a line number outside the file).
const std::vector<std::string>& words_of(long line);

// The text of reader line `line` without its line feed; the last line that was never read
// for the line after the last one; "" for any other line number.
std::string text_of(long line);

// The span of reader line `line` from its first word to the end of its last one.
span line_span(long line);

// The span of the word numbered `index` of reader line `line` (the whole line when it has
// no such word).
span word_span(long line, std::size_t index);

// The places of the words of reader line `line`, in the order of its words (none for a
// line number outside the file).
const std::vector<word_place>& word_places(long line);

// The span of words `first` to `last` of reader line `line` (the whole line when the line
// has no such word).
span word_span(long line, std::size_t first, std::size_t last);

// The span of the first word of reader line `line` that equals `word`, narrowed to the first
// `part` inside it when `part` is given; the whole line when there is no such word.
span find_word(long line, const std::string& word, const std::string& part = "");

// Reader line `line` with the text of `where` replaced by `replacement`.
std::string replaced(const span& where, const std::string& replacement);

// True when a "narv-check: allow" comment on reader line `line`, or on the comment lines
// just above it, names `code`.
bool allowed_at(long line, const std::string& code);

}  // namespace check
