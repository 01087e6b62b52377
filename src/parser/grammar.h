// grammar.h: matching a player's command against the grammar tree and running its action.
#pragma once

namespace parser {

// Match the words from wp on against the grammar; on a match run the action's functions.
void parser();

// Explain why the command failed at wp, and take no time.
void diagnose();

}  // namespace parser
