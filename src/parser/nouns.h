// nouns.h: turning the words at an object position into one object.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace parser {

// The object that the phrase from wp on names for the object position `node`, or 0.
// On success wp is left at the phrase's last word.
std::int32_t noun_resolve(world::grammar_type* node);

// Say that a pronoun refers to nothing yet.
void no_it();

}  // namespace parser
