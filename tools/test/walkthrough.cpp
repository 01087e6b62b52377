// walkthrough.cpp: reading walkthrough files and applying their checks.
#include "test/walkthrough.h"

#include <fstream>
#include <memory>

namespace walkthrough {

namespace {

// Strips spaces and tabs only, so any other character counts as text. Once the first search has
// found such a character, the last one must exist too, and the length can't underflow.
std::string trimmed(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A typed line that begins with this plays the steps of another test of the file.
constexpr char include_word[] = "{include}";

// The pattern with the shorthand classes \d \s \w (and their capitals) written as the
// bracket expressions an extended regular expression knows.
std::string with_classes(const std::string& pattern)
{
    // Copies the pattern character by character, replacing a shorthand only outside a bracket
    // expression: "\d+" becomes "[0-9]+", while "[\d]" passes through as written, since a bracket
    // expression can't be nested in another.
    std::string result;
    bool in_brackets = false;
    for (std::size_t index = 0; index < pattern.size(); index++) {
        char c = pattern[index];
        if (c == '[' && !in_brackets) in_brackets = true;
        else if (c == ']' && in_brackets) in_brackets = false;
        if (c == '\\' && !in_brackets && index + 1 < pattern.size()) {
            char next = pattern[index + 1];
            const char* expanded = nullptr;
            switch (next) {
            case 'd': expanded = "[0-9]"; break;
            case 'D': expanded = "[^0-9]"; break;
            case 's': expanded = "[[:space:]]"; break;
            case 'S': expanded = "[^[:space:]]"; break;
            case 'w': expanded = "[[:alnum:]_]"; break;
            case 'W': expanded = "[^[:alnum:]_]"; break;
            default: break;
            }
            if (expanded) {
                result += expanded;
                // Steps over the class letter as well; the loop's own increment passes only the
                // backslash.
                index++;
                continue;
            }
        }
        result += c;
    }
    return result;
}

}  // namespace

// A path without a slash is returned whole, and one that ends in a slash gives an empty name.
std::string base_name(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A blank run is only remembered, and written as one space when the next visible character
// arrives. Leading blanks are dropped because the result is still empty, trailing ones because
// nothing follows them: " a \n b " gives "a b".
std::string squeeze(const std::string& text)
{
    std::string result;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = true;
            continue;
        }
        if (blank && !result.empty()) result += ' ';
        blank = false;
        result += c;
    }
    return result;
}

// Squeezed output holds no line feeds, so "^" and "$" in a pattern anchor to the whole output of a
// step, not to one printed line. No match positions are requested, in keeping with REG_NOSUB at
// compilation.
bool holds(const check_line& check, const std::string& output)
{
    switch (check.kind) {
    case check_kind::appears: return output.find(check.text) != std::string::npos;
    case check_kind::absent: return output.find(check.text) == std::string::npos;
    case check_kind::matches: return regexec(check.pattern.get(), output.c_str(), 0, nullptr, 0) == 0;
    case check_kind::unmatched: return regexec(check.pattern.get(), output.c_str(), 0, nullptr, 0) != 0;
    }
    return false;
}

bool expects(const check_line& check)
{
    return check.kind == check_kind::appears || check.kind == check_kind::matches;
}

namespace {

// The check written on a line that is neither a test's name nor a typed line; false, with
// the reason in `problem`, when it is malformed.
bool read_check(const std::string& text, check_line& check, std::string& problem)
{
    // The text must not be empty; the caller has already skipped blank lines. A leading backslash
    // turns off the special meaning of what follows, so "\!x" looks for the text "!x" and "\/x/"
    // for "/x/".
    bool escaped = text[0] == '\\';
    std::string body = trimmed(escaped ? text.substr(1) : text);
    bool negated = !escaped && !body.empty() && body[0] == '!';
    if (negated) body = trimmed(body.substr(1));
    if (body.empty()) {
        problem = "an empty check";
        return false;
    }
    if (escaped || body[0] != '/') {
        check.kind = negated ? check_kind::absent : check_kind::appears;
        // Squeezed like the output it will be compared with; otherwise two spaces in a check could
        // never be found.
        check.text = squeeze(body);
        return true;
    }
    // "/ERE/", or "/ERE" without its closing slash.
    check.kind = negated ? check_kind::unmatched : check_kind::matches;
    check.text = body.substr(1);
    // Only one final slash is dropped, so "/a/b/" gives the pattern "a/b", and both "/" and "//"
    // end up empty and are refused.
    if (!check.text.empty() && check.text.back() == '/') check.text.pop_back();
    if (check.text.empty()) {
        problem = "an empty pattern";
        return false;
    }
    // Until regcomp succeeds, the memory is owned without a regfree, which is due only for a
    // compiled pattern.
    auto compiled = std::make_unique<regex_t>();
    if (regcomp(compiled.get(), with_classes(check.text).c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
        problem = "not a valid extended regular expression: /" + check.text + "/";
        return false;
    }
    // Steps are copied when a test is included elsewhere, and their checks with them. Shared
    // ownership lets the copies use one compiled pattern, freed once when the last copy goes.
    check.pattern = std::shared_ptr<regex_t>(compiled.release(), [](regex_t* pattern) {
        regfree(pattern);
        delete pattern;
    });
    return true;
}

// The steps of the tests of one file with every ">{include}" replaced, and the problem of
// the first include that names no test or leads back to its own test.
class includes {
public:
    // Keeps a reference to the caller's vector, which must not grow or shrink during the
    // expansion. Tests before `first` belong to earlier files and are neither expanded nor found
    // by an include.
    includes(std::vector<test_case>& tests, std::size_t first) : tests_(tests), first_(first) {}

    bool expand(std::string& problem)
    {
        state_.assign(tests_.size() - first_, pending);
        for (std::size_t index = first_; index < tests_.size(); index++)
            if (!expand_one(index, problem)) return false;
        return true;
    }

private:
    // A test is `expanding` while its own includes are being followed, so meeting that state again
    // means a cycle; `expanded` tests are reused as they are.
    enum { pending, expanding, expanded };
    std::vector<test_case>& tests_;
    std::size_t first_;
    std::vector<int> state_;

    // Works depth first: an included test is fully expanded before its steps are copied, so nested
    // includes need no further handling. The new list is built aside and replaces the old one at
    // the end, because the loop still reads the original steps.
    bool expand_one(std::size_t index, std::string& problem)
    {
        int& state = state_[index - first_];
        if (state == expanded) return true;
        state = expanding;
        std::vector<step> steps{tests_[index].steps[0]};
        for (std::size_t at = 1; at < tests_[index].steps.size(); at++) {
            step own = tests_[index].steps[at];
            if (own.include.empty()) {
                steps.push_back(own);
                continue;
            }
            std::size_t target = first_;
            while (target < tests_.size() && tests_[target].name != own.include) target++;
            std::string where = tests_[index].file + ":" + std::to_string(own.line) + ": ";
            if (target == tests_.size()) {
                problem = where + "no test named \"" + own.include + "\" in this file to include";
                return false;
            }
            // Also catches a test that includes itself, as its state was set before the loop.
            if (state_[target - first_] == expanding) {
                problem = where + "including \"" + own.include + "\" never ends: it leads back to \"" +
                          tests_[index].name + "\"";
                return false;
            }
            if (!expand_one(target, problem)) return false;
            const std::vector<step>& included = tests_[target].steps;
            // Its start-up checks apply to what has been printed before its first typed line.
            steps.back().checks.insert(steps.back().checks.end(), included[0].checks.begin(),
                                       included[0].checks.end());
            for (std::size_t other = 1; other < included.size(); other++) {
                steps.push_back(included[other]);
                // Overwrites the value left by a nested include, so the step names the include
                // line in the test being expanded; its `line` still tells where it was typed.
                steps.back().included_at = own.line;
            }
            // Checks written under the include line follow the included ones on the last step so
            // far. If the included test has no typed lines, that is the step before the include.
            steps.back().checks.insert(steps.back().checks.end(), own.checks.begin(), own.checks.end());
        }
        tests_[index].steps = steps;
        state = expanded;
        return true;
    }
};

}  // namespace

bool read_walkthrough(const std::string& path, std::vector<test_case>& tests, std::string& problem)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        problem = path + ": cannot read the walkthrough file";
        return false;
    }
    auto fail = [&](long line, const std::string& text) {
        problem = path + ":" + std::to_string(line) + ": " + text;
        return false;
    };
    const std::size_t first = tests.size();
    std::string text;
    long line = 0;
    test_case* current = nullptr;
    // Each test begins with a start-up step, so `steps.back()` is valid from the start. `current`
    // is set again after every push, which may move the vector's elements.
    auto start_test = [&](const std::string& name, long at) {
        tests.push_back(test_case{name, path, at, {step{}}});
        current = &tests.back();
    };
    while (std::getline(file, text)) {
        line++;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // A pattern is handed to regcomp as a C string and would be cut at a NUL.
        if (text.find('\0') != std::string::npos) return fail(line, "a NUL byte in the line");
        if (trimmed(text).empty() || text[0] == '#') continue;
        if (text[0] == '*') {
            std::string name = trimmed(text.substr(1));
            if (name.empty()) return fail(line, "a test without a name");
            start_test(name, line);
            continue;
        }
        if (current == nullptr) start_test(base_name(path), line);
        if (text[0] == '>') {
            std::string command = text.substr(1);
            // Removes one space only: ">  look" types " look", and a bare ">" types an empty line.
            if (!command.empty() && command[0] == ' ') command.erase(0, 1);
            step typed{line, command, {}, 0, ""};
            if (command.rfind(include_word, 0) == 0) {
                typed.include = trimmed(command.substr(sizeof include_word - 1));
                if (typed.include.empty()) return fail(line, "an include without the name of a test");
            }
            current->steps.push_back(typed);
            continue;
        }
        check_line check;
        check.line = line;
        std::string reason;
        if (!read_check(text, check, reason)) return fail(line, reason);
        // Belongs to the latest typed line, or to the start-up step if none has come yet.
        current->steps.back().checks.push_back(check);
    }
    // Runs after the whole file is read, so a test can include one that is defined further down.
    if (!includes(tests, first).expand(problem)) return false;
    for (std::size_t index = first; index < tests.size(); index++) {
        const test_case& test = tests[index];
        if (test.steps.size() == 1 && test.steps[0].checks.empty())
            return fail(test.line, test.name[0] == '*'
                                       ? "a test with no typed line and no check: a check line that begins "
                                         "with \"*\" starts a test; write it \"\\" + test.name.substr(0, 1) +
                                             "...\" to check for it"
                                       : "a test with no typed line and no check");
        for (std::size_t before = 0; before < index; before++)
            if (tests[before].name == test.name)
                return fail(test.line, "a second test named \"" + test.name + "\" (the first is at " +
                                           tests[before].file + ":" + std::to_string(tests[before].line) + ")");
    }
    return true;
}

}  // namespace walkthrough
