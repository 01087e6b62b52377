// walkthrough.h: walkthrough files: tests made of typed lines and the checks on what each
// line makes the game print.
#pragma once

#include <regex.h>

#include <memory>
#include <string>
#include <vector>

namespace walkthrough {

// A line of text that must appear or must not, or a pattern that must match or must not.
enum class check_kind { appears, absent, matches, unmatched };

struct check_line {
    long line = 0;                            // line of the walkthrough file
    check_kind kind = check_kind::appears;
    std::string text;                         // the text, or the pattern as written
    std::shared_ptr<regex_t> pattern;         // compiled, for matches and unmatched
};

// What one typed line must make the game print. The first step of a test, with no typed
// line, holds the checks on the start-up output.
struct step {
    long line = 0;                            // line of the "> " line, 0 for the start-up
    std::string command;                      // the typed line, without its line feed
    std::vector<check_line> checks;
    long included_at = 0;                     // line of the ">{include}" that brought it in
    std::string include;                      // while reading: the test a ">{include}" names
};

struct test_case {
    std::string name;
    std::string file;                         // the walkthrough file
    long line = 0;                            // line of its "* " line
    std::vector<step> steps;                  // steps[0] is the start-up
};

// Read the walkthrough file `path` and append its tests to `tests`, each ">{include} NAME"
// replaced by the steps of the test NAME of the same file. Returns false, with a message
// "FILE:LINE: TEXT" in `problem`, when the file cannot be read, a line is malformed, an
// include names no test of the file or itself, a test has neither a typed line nor a check,
// or a test has the name of one before it (in this file or an earlier one).
bool read_walkthrough(const std::string& path, std::vector<test_case>& tests, std::string& problem);

// The last part of `path`, after its last "/": the name of a walkthrough file's first test
// when it has no "* " line, and of a game's coverage page.
std::string base_name(const std::string& path);

// The text with every run of blanks, tabs and line ends made one space, and none at either
// end: checks compare texts this way, so a phrase the writer wrapped onto two lines still matches.
std::string squeeze(const std::string& text);

// True when the check holds for `output` (already squeezed).
bool holds(const check_line& check, const std::string& output);

// True for the kinds that look for something in the output (appears, matches).
bool expects(const check_line& check);

}  // namespace walkthrough
