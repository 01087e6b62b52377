// walkthrough.cpp: reading walkthrough files and applying their checks.
#include "test/walkthrough.h"

#include <fstream>
#include <memory>

namespace walkthrough {

namespace {

// Strips only blanks and tabs, from both ends. Text made of nothing else gives an empty string,
// which the reader uses to recognise blank lines and empty checks.
std::string trimmed(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string base_name(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pattern with the shorthand classes \d \s \w (and their capitals) written as the
// bracket expressions an extended regular expression knows.
std::string with_classes(const std::string& pattern)
{
    // Turns "\d+ coins" into "[0-9]+ coins". Within brackets a pair such as \d is copied as
    // written, since one bracket expression cannot be put inside another.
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
                // Passes over the class letter; the loop's own step passes over the backslash.
                index++;
                continue;
            }
        }
        result += c;
    }
    return result;
}

}  // namespace

std::string squeeze(const std::string& text)
{
    std::string result;
    // A run of blanks is only remembered here and written as one space when the next visible
    // character arrives, so a run at the end is dropped. "  a \n b " gives "a b".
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

bool holds(const check_line& check, const std::string& output)
{
    switch (check.kind) {
    case check_kind::appears: return output.find(check.text) != std::string::npos;
    case check_kind::absent: return output.find(check.text) == std::string::npos;
    // The pattern may match anywhere in the output unless it has anchors. As the output is
    // squeezed, a pattern that asks for a line feed or two spaces in a row cannot match.
    case check_kind::matches: return regexec(check.pattern.get(), output.c_str(), 0, nullptr, 0) == 0;
    }
    return false;
}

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
    std::string text;
    long line = 0;
    test_case* current = nullptr;
    auto start_test = [&](const std::string& name, long at) {
        // The start-up step is made together with the test, so steps.back() is valid from the
        // start and checks written before the first typed line go to the start-up.
        tests.push_back(test_case{name, path, at, {step{}}});
        // Adding a test can move the whole vector, so the pointer is taken anew after each
        // push_back.
        current = &tests.back();
    };
    while (std::getline(file, text)) {
        line++;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.find('\0') != std::string::npos) return fail(line, "a NUL byte in the line");
        if (trimmed(text).empty() || text[0] == '#') continue;
        // A leading backslash makes the rest of the line a plain text check, so "\> look" looks
        // for "> look" instead of typing a line.
        bool escaped = text[0] == '\\';
        if (text[0] == '*') {
            std::string name = trimmed(text.substr(1));
            if (name.empty()) return fail(line, "a test without a name");
            start_test(name, line);
            continue;
        }
        // Lines before the first "*" line belong to a test named after the file.
        if (current == nullptr) start_test(base_name(path), line);
        if (text[0] == '>' && !escaped) {
            std::string command = text.substr(1);
            // Only one space is dropped: "> look" and ">look" both type "look", and a bare ">"
            // types an empty line.
            if (!command.empty() && command[0] == ' ') command.erase(0, 1);
            current->steps.push_back(step{line, command, {}});
            continue;
        }
        check_line check;
        check.line = line;
        std::string body = trimmed(escaped ? text.substr(1) : text);
        if (body.empty()) return fail(line, "an empty check");
        if (escaped) {
            check.text = squeeze(body);
        } else if (body[0] == '!') {
            check.kind = check_kind::absent;
            check.text = squeeze(body.substr(1));
        } else if (body[0] == '/' && body.size() >= 2 && body.back() == '/') {
            check.kind = check_kind::matches;
            check.text = body.substr(1, body.size() - 2);
            auto compiled = std::make_unique<regex_t>();
            if (regcomp(compiled.get(), with_classes(check.text).c_str(), REG_EXTENDED | REG_NOSUB) != 0)
                return fail(line, "not a valid extended regular expression: /" + check.text + "/");
            // Copies of a check share one compiled pattern, which is freed with the last of them.
            // The deleter is attached only after regcomp succeeds, so regfree never sees a failed
            // compilation.
            check.pattern = std::shared_ptr<regex_t>(compiled.release(), [](regex_t* pattern) {
                regfree(pattern);
                delete pattern;
            });
        } else {
            check.text = squeeze(body);
        }
        // Empty text is found in every output, so such a check would tell nothing; a lone "!" ends
        // here.
        if (check.kind != check_kind::matches && check.text.empty()) return fail(line, "an empty check");
        current->steps.back().checks.push_back(check);
    }
    return true;
}

}  // namespace walkthrough
