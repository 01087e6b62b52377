// lints.h: the texts of a game: what "write" shows, the words of its lines and the texts of
// its records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "check/diagnostics.h"
#include "check/source.h"

namespace check {

// The action that function `name` belongs to: A for "+before_A", "+A", "+after_A",
// "+default_A" and a specific function "A_..." of an action A of the grammar; empty for any
// other function.
std::string action_of_function(const std::string& name);

// True when a body line with these words writes text or may run functions that do.
bool may_write(const std::vector<std::string>& words);

// What the grammar statements of one action take: the most object positions of any of
// them, and whether one has an "*anywhere" position, whose objects need not be in play.
struct action_shape {
    int positions = 0;
    bool anywhere = false;
};

// Index the shapes of the actions from the grammar statements.
void index_action_shapes();

// The shape of `action` (no positions for a word that is no action). After index_action_shapes.
action_shape shape_of(const std::string& action);

// The text lints: the items of "write", "noun2" in one-object actions, double quotes inside
// words, texts of records over their capacity, and a last text that is never shown.
void check_text_lints();

}  // namespace check
