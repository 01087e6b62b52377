// nouns.h: turning the words at an object position into one object.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace parser {

/* The noun resolver's state. */
extern std::int32_t it;                       // the last object named that is not ANIMATE
extern std::int32_t them;                     // the last PLURAL object named
extern std::int32_t him;                      // the last ANIMATE object named that is not FEMALE
extern std::int32_t her;                      // the last ANIMATE and FEMALE object named
                                              // (the four set by noun_resolve, read for the
                                              // pronouns)
extern char object_name[world::command_capacity + 1];  // the words of the last object phrase,
                                              // for the message that nothing such is in sight
extern int object_expected;                   // 1 when the last object position named nothing in
                                              // reach; cleared by the grammar matcher per word
extern int custom_error;                      // 1 when the reason the command failed is already
                                              // written; set by the noun resolver, cleared by
                                              // the turn loop

// The object that the phrase from wp on names for the object position `node`, or 0.
// On success wp is left at the phrase's last word.
std::int32_t noun_resolve(world::grammar_type* node);

// Say that a pronoun refers to nothing yet.
void no_it();

}  // namespace parser
