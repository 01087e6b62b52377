// containment.h: where objects are relative to the player, read from the parent elements.
#pragma once

#include <cstdint>

namespace world {

extern std::int32_t parent;                   // the container at which the last find_parent walk
                                              // decided; set only by find_parent, read by the
                                              // parser's explanations and the "*here" test

// True when the player can reach object `number`; sets `parent` to the container at which
// the walk decided.
bool find_parent(std::int32_t number);

// True when the object is in the scope named by `scope_word` ("*held", "*here",
// "*anywhere", "*present"; any other word counts as "*present"). Writes nothing.
bool scope(std::int32_t number, const char* scope_word);

// True when `ancestor` holds `number` through open, non-concealing containers.
bool parent_of(std::int32_t ancestor, std::int32_t number);

// 1 when `location` is lit: it lacks DARK, or a LUMINOUS object is present.
int check_light(std::int32_t location);

}  // namespace world
