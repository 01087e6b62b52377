// analysis.h: narv-check's analysis of a document's text, run in a child process of its own.
#pragma once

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
//                 "function:examine_cloak", "variable:x", "constant:oil", "action:take"),
//                 `last` the last line it spans, `detail` the hover text
//   occurrences: [[line, column, end, key], ...]: every word that names a symbol or an
//                 attribute ("attribute:DARK"), the declarations included
//   bodies:      [[header, last], ...]: the lines of each function, its header first
struct analysis_type {
    bool finished = false;                    // false: the child crashed, hung or said nothing
    std::string failure;                      // why it did not finish
    nlohmann::json data;                      // the object above, when finished
};

// Analyse `text` as a game file in a child process that may run `time_limit_ms`; a crash,
// a hang or garbage from the child gives an unfinished analysis, never a fault here.
analysis_type analyse(const std::string& text, int time_limit_ms);

// In the child: analyse the open game file and describe it as above.
nlohmann::json analyse_open_game();

}  // namespace lsp
