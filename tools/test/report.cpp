// report.cpp: the report of a finished test, in the form an editor reads: every typed line
// and check with its FILE:LINE.
#include "test/report.h"

#include <algorithm>
#include <vector>

namespace report {

namespace {

constexpr std::size_t shown_lines = 40;       // lines of output shown for a failed check
constexpr char error_start[] = "ERROR: ";     // how the interpreter's messages begin a line
constexpr std::size_t message_lines = 3;      // lines a wrapped message may take

std::vector<std::string> lines_of(const std::string& output)
{
    std::vector<std::string> lines;
    std::size_t position = output.find_first_not_of('\n');
    while (position != std::string::npos && position < output.size()) {
        std::size_t end = output.find('\n', position);
        if (end == std::string::npos) end = output.size();
        lines.push_back(output.substr(position, end - position));
        position = end + 1;
    }
    return lines;
}

// The output as "    | " lines, the first `limit` of them.
std::string shown_output(const std::string& output, std::size_t limit)
{
    std::vector<std::string> lines = lines_of(output);
    std::string shown;
    for (std::size_t index = 0; index < lines.size() && index < limit; index++) shown += "    | " + lines[index] + "\n";
    if (lines.size() > limit) shown += "    | ...\n";
    if (shown.empty()) shown = "    (no output)\n";
    return shown;
}

// The fewest single-character insertions, deletions and changes that make `text` a part of `line`.
std::size_t distance_within(const std::string& line, const std::string& text)
{
    std::vector<std::size_t> previous(line.size() + 1, 0), next(line.size() + 1, 0);
    for (std::size_t row = 1; row <= text.size(); row++) {
        next[0] = row;
        for (std::size_t column = 1; column <= line.size(); column++) {
            std::size_t change = previous[column - 1] + (text[row - 1] == line[column - 1] ? 0 : 1);
            next[column] = std::min({change, previous[column] + 1, next[column - 1] + 1});
        }
        std::swap(previous, next);
    }
    return *std::min_element(previous.begin(), previous.end());
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string check_text(const walkthrough::check_line& check)
{
    switch (check.kind) {
    case walkthrough::check_kind::appears: return "expected: " + quoted(check.text);
    case walkthrough::check_kind::absent: return "not expected: " + quoted(check.text);
    case walkthrough::check_kind::matches: return "expected to match: /" + check.text + "/";
    case walkthrough::check_kind::unmatched: return "not expected to match: /" + check.text + "/";
    }
    return "";
}

// The line of `output` nearest to holding `text` (squeezed), by the fewest characters to
// insert, delete or change; "" when no line comes within half the length of `text`. A text
// the game wrapped is found in two lines together, when they come nearer than one alone.
std::string closest_line(const std::string& output, const std::string& text)
{
    std::vector<std::string> lines = lines_of(output);
    std::string nearest;
    std::size_t fewest = text.size() / 2 + 1;
    for (std::size_t joined = 1; joined <= 2; joined++) {
        for (std::size_t index = 0; index + joined <= lines.size(); index++) {
            std::string candidate = lines[index];
            if (joined == 2) candidate += " " + lines[index + 1];
            candidate = walkthrough::squeeze(candidate);
            if (candidate.empty()) continue;
            std::size_t distance = distance_within(candidate, text);
            if (distance < fewest) {
                fewest = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

// What helps to see why `check` failed on `output`: the nearest line to an expected text,
// the line that holds a text or pattern that must not be there.
std::string failure_hint(const walkthrough::check_line& check, const std::string& output)
{
    using walkthrough::check_kind;
    if (check.kind == check_kind::appears) {
        std::string nearest = closest_line(output, check.text);
        return nearest.empty() ? "" : "      closest: " + quoted(nearest) + "\n";
    }
    if (check.kind == check_kind::matches) return "";
    walkthrough::check_line positive = check;
    positive.kind = check.kind == check_kind::absent ? check_kind::appears : check_kind::matches;
    for (const std::string& line : lines_of(output)) {
        std::string squeezed = walkthrough::squeeze(line);
        if (walkthrough::holds(positive, squeezed)) return "      found in: " + quoted(squeezed) + "\n";
    }
    return "";
}

// The interpreter's messages in `output`, each squeezed onto one line (a long one wraps
// onto the lines after it, up to its closing full stop).
std::vector<std::string> error_messages(const std::string& output)
{
    std::vector<std::string> lines = lines_of(output), messages;
    for (std::size_t index = 0; index < lines.size(); index++) {
        if (lines[index].rfind(error_start, 0) != 0) continue;
        std::string message = lines[index];
        for (std::size_t more = 1; more < message_lines && message.back() != '.' && index + 1 < lines.size() &&
                                   lines[index + 1].rfind(error_start, 0) != 0;
             more++)
            message += " " + lines[++index];
        messages.push_back(walkthrough::squeeze(message));
    }
    return messages;
}

// The failures of one step: its checks that do not hold and the messages nothing expected.
std::string step_failures(const walkthrough::test_case& test, const walkthrough::step& step,
                          const std::string& output, const options& chosen)
{
    std::string squeezed = walkthrough::squeeze(output), failed;
    for (const walkthrough::check_line& check : step.checks) {
        if (walkthrough::holds(check, squeezed)) continue;
        failed += "    " + check_text(check) + "   (" + test.file + ":" + std::to_string(check.line) + ")\n" +
                  failure_hint(check, output);
    }
    if (chosen.allow_errors) return failed;
    for (const std::string& message : error_messages(output)) {
        bool expected = std::any_of(step.checks.begin(), step.checks.end(), [&](const walkthrough::check_line& check) {
            return walkthrough::expects(check) && walkthrough::holds(check, message);
        });
        if (!expected) failed += "    error message: " + message + "\n";
    }
    return failed;
}

std::string step_heading(const walkthrough::test_case& test, const walkthrough::step& step, bool first)
{
    if (first) return "  at start-up\n";
    std::string where = test.file + ":" + std::to_string(step.line);
    if (step.included_at != 0) where += ", included at line " + std::to_string(step.included_at);
    return "  > " + step.command + "   (" + where + ")\n";
}

// How the game ended when that fails the test: a signal, the time limit, or a status other
// than 0 (a game that did not load, or ended by a fatal condition).
std::string ending_failure(const run::outcome& result)
{
    if (result.timed_out) return "the game was stopped after the time limit";
    if (result.status < 0) return "the game was ended by signal " + std::to_string(result.signal);
    if (result.status != 0) return "the game ended with exit status " + std::to_string(result.status);
    return "";
}

}  // namespace

std::string test_report(const walkthrough::test_case& test, const run::outcome& result, std::uint64_t seed,
                        const options& chosen, bool& passed)
{
    std::string body;
    std::size_t last_read = 0;
    bool ending_shown = false;                // the last output is shown already
    passed = true;
    for (std::size_t index = 0; index < test.steps.size(); index++) {
        const walkthrough::step& step = test.steps[index];
        std::string heading = step_heading(test, step, index == 0);
        if (!result.read[index]) {
            body += heading + "    the game ended before reading this line";
            if (result.status >= 0) body += " (exit status " + std::to_string(result.status) + ")";
            body += "\n";
            passed = false;
            break;
        }
        last_read = index;
        const std::string& output = result.outputs[index];
        std::string failed = step_failures(test, step, output, chosen);
        if (chosen.verbose) {
            body += heading + shown_output(output, std::string::npos) + failed;
        } else if (!failed.empty()) {
            body += heading + failed + "    got:\n" + shown_output(output, shown_lines);
            ending_shown = index + 1 == test.steps.size() || !result.read[index + 1];
        }
        passed = passed && failed.empty();
    }
    bool ended_early = last_read + 1 < test.steps.size();
    // An exit status is said already at the line the game did not read.
    std::string ending = ended_early && result.status >= 0 ? "" : ending_failure(result);
    if (!ending.empty()) body += "  " + ending + "\n";
    if ((!ending.empty() || ended_early) && !chosen.verbose && !ending_shown)
        body += "    its last output, " +
                (last_read == 0 ? std::string("at start-up")
                                : "after \"> " + test.steps[last_read].command + "\"   (" + test.file + ":" +
                                      std::to_string(test.steps[last_read].line) + ")") +
                ":\n" + shown_output(result.outputs[last_read], shown_lines);
    passed = passed && ending.empty() && !ended_early;
    std::string where = test.file + ":" + std::to_string(test.line);
    if (passed && !chosen.verbose) return "ok " + test.name + "\n";
    if (passed) return "ok " + test.name + "   (" + where + ")\n" + body;
    return "FAIL " + test.name + "   (" + where + ", seed " + std::to_string(seed) + ")\n" + body;
}

}  // namespace report
