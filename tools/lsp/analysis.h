// analysis.h: narv-check's analysis of a document's text, run in a child process of its own.
#pragma once

#include <sys/types.h>

#include <string>

#include <nlohmann/json.hpp>

namespace lsp {

// What one analysis of a document gave. The interpreter's world holds one game per process,
// so every analysis loads the text in a forked child, which sends this back as JSON:
//
//   findings:    [{line, column, end, severity, code, text, notes: [{line, column, end,
//                 text}], fix}], with `line` the editor's line from 1, `column` the first
//                 byte from 1 and `end` one past the last (column 0: the whole line)
//   symbols:     [{key, name, kind, line, column, end, last, container, detail}]: what the
//                 game declares; `key` is what occurrences refer to ("label:cloak",
//                 "function:examine_cloak", "variable:x", "constant:oil"), `last` the
//                 last line it spans, `detail` the hover text
//   occurrences: [[line, column, end, key], ...]: every word that names a symbol, an
//                 attribute ("attribute:DARK") or an action ("action:take"), the
//                 declarations included
//   bodies:      [[header, last], ...]: the lines of each function, its header first
//   actions:     {action: [function keys]}: the functions each action of the grammar runs
struct analysis_type {
    bool finished = false;                    // false: the child crashed, hung or said nothing
    std::string failure;                      // why it did not finish
    nlohmann::json data;                      // the object above, when finished
};

// An analysis under way in its child process. The child sends the findings first, on a line
// of their own, so diagnostics need not wait for the description of the symbols.
struct running_analysis {
    pid_t child = -1;                         // -1 when none runs
    int channel = -1;                         // the pipe the child writes to
    long deadline_ms = 0;                     // when it is stopped, on the monotonic clock
    int time_limit_ms = 0;
    std::string received;                     // what came after the findings
    nlohmann::json findings;                  // null until their line has come
    bool findings_shown = false;              // the server has published them
};

// Start analysing `text` as a game file in a child that may run `time_limit_ms`; false when
// no child could be started.
bool start_analysis(const std::string& text, int time_limit_ms, running_analysis& running);

// Take what the child has sent, waiting at most `wait_ms` (-1: until it is done). True when
// the analysis is over, with `result` set: a crash, a hang past the time limit or garbage
// from the child gives an unfinished analysis, never a fault here.
bool continue_analysis(running_analysis& running, int wait_ms, analysis_type& result);

// Stop an analysis of a text that has changed since.
void cancel_analysis(running_analysis& running);

// The monotonic clock in milliseconds, which the time limits and the quiet times count on.
long now_ms();

// In the child: analyse the open game file and write its findings, a line feed and the rest
// of the description above to `channel`; false when the writing failed.
bool describe_open_game(int channel);

}  // namespace lsp
