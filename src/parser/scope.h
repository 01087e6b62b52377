// scope.h: an object position's check that its object is where the grammar wants it.
#pragma once

#include <cstdint>

namespace parser {

// Like world::scope, but explains to the player why the object is not where the word wants it.
bool position(std::int32_t number, const char* scope_word);

}  // namespace parser
