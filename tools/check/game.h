// game.h: the checks of a game as a whole: its lines, declarations, grammar and which
// functions anything can run.
#pragma once

namespace check {

// Lines past the capacity or the word limit, and a last line without a line feed.
void check_lines();

// Labels, functions declared twice, exits, the player and the number of records.
void check_declarations();

// Grammar words, statements and their actions.
void check_grammar();

// Functions that no action, call, description or interpreter hook runs. After check_bodies.
void check_reachability();

}  // namespace check
