// lookup.h: name indexes beside the lists, so lookups do not grow with the size of a game.
#pragma once

#include "world/world.h"

namespace world {

// Each finder returns what a walk of its list from the head would find first, or null / 0.
variable_type* find_variable(const char* name);
constant_type* find_constant(const char* name);
function_type* find_function(const char* name);
int find_label(const char* label);

// Rebuild every index from the lists and the object table; the loader calls it whenever
// it has added records.
void rebuild_indexes();

}  // namespace world
