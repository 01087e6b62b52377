// walkthrough.h: walkthrough files: tests made of typed lines and the checks on what each
// line makes the game print.
#pragma once

#include <regex.h>

#include <memory>
#include <string>
#include <vector>

namespace walkthrough {

enum class check_kind { appears, absent, matches };

struct check_line {
    long line = 0;                            // line of the walkthrough file
    check_kind kind = check_kind::appears;
    std::string text;                         // the text, or the pattern as written
    std::shared_ptr<regex_t> pattern;         // compiled, for check_kind::matches
};

// What one typed line must make the game print. The first step of a test, with no typed
// line, holds the checks on the start-up output.
struct step {
    long line = 0;                            // line of the "> " line, 0 for the start-up
    std::string command;                      // the typed line, without its line feed
    std::vector<check_line> checks;
};

struct test_case {
    std::string name;
    std::string file;                         // the walkthrough file
    long line = 0;                            // line of its "* " line
    std::vector<step> steps;                  // steps[0] is the start-up
};

// Read the walkthrough file `path` and append its tests to `tests`. Returns false, with a
// message "FILE:LINE: TEXT" in `problem`, when the file cannot be read or a line is malformed.
bool read_walkthrough(const std::string& path, std::vector<test_case>& tests, std::string& problem);

// The text with every run of blanks, tabs and line ends made one space, and none at either
// end: checks compare texts this way, so a phrase the writer wrapped onto two lines still matches.
std::string squeeze(const std::string& text);

// True when the check holds for `output` (already squeezed).
bool holds(const check_line& check, const std::string& output);

}  // namespace walkthrough
