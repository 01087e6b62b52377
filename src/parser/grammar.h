// grammar.h: matching a player's command against the grammar tree and running its action.
#pragma once

#include "world/world.h"

namespace parser {

extern char after_function[world::command_capacity + 1];   // "+after_" and the action, named
                                              // for each action and run at its end: a command
                                              // that a "proxy" matched meanwhile renames it

// Match the words from wp on against the grammar; on a match run the action's functions.
void parser();

// Explain why the command failed at wp, and take no time.
void diagnose();

}  // namespace parser
