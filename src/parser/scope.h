// scope.h: where objects are relative to the player: reachability, scopes and containment.
#pragma once

#include <cstdint>

namespace parser {

// True when the player can reach object `number`; sets world::parent to the container at
// which the walk decided.
bool find_parent(std::int32_t number);

// True when the object is in the scope named by `scope_word` ("*held", "*here",
// "*anywhere", "*present"; any other word counts as "*present"). Writes nothing.
bool scope(std::int32_t number, const char* scope_word);

// Like scope, but explains to the player why the object is not where the word wants it.
bool position(std::int32_t number, const char* scope_word);

// True when `ancestor` holds `number` through open, non-concealing containers.
bool parent_of(std::int32_t ancestor, std::int32_t number);

}  // namespace parser
