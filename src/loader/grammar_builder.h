// grammar_builder.h: merging grammar statements into the grammar tree.
#pragma once

#include "world/world.h"

namespace loader {

// Add the statement in parser::word from parser::wp on to the tree below `root`, and
// advance wp past its last word.
void build_grammar_table(world::grammar_type* root);

// A new grammar node holding `text` (cut to 40 characters), with no child and no sibling; a
// kept record, which lives as long as the program.
world::grammar_type* new_grammar_node(const char* text);

}  // namespace loader
