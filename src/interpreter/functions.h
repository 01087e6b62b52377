// functions.h: finding a game function by name, with object.function names expanded.
#pragma once

#include "world/world.h"

namespace interpreter {

// The first function record whose name equals `name` after expansion, or null.
world::function_type* function_resolve(const char* name);

// `name` itself, or, for a name written as reference.function whose reference names an
// object, the function part, "_" and that object's label, held in world::function_name.
const char* expand_function(const char* name);

}  // namespace interpreter
