// references.h: words that name objects, object elements and assignable cells.
#pragma once

#include <cstdint>
#include <string_view>

#include "world/lookup.h"

namespace values {

extern std::int32_t oec;                      // the value of the last element reference
                                              // resolved; set by object_element_resolve
extern std::int32_t* object_element_address;  // the cell of that element reference

// The object a word names ("noun1".."noun4", "player", "here", "self" or a label), or 0.
std::int32_t object_resolve(const char* word);

// The same for a word of which the word index holds `meaning`.
std::int32_t object_meant(const world::word_meaning& meaning);

// True when `word` is an element reference such as box(parent) that resolves; then values::oec
// holds the element's value and values::object_element_address its cell.
bool object_element_resolve(const char* word);

// The cell a word names as an assignable container, or null.
std::int32_t* container_resolve(const char* word);

// The object named by `word` as an object reference, else by the value of a variable of that
// name when it is an object number; 0 otherwise.
std::int32_t object_or_variable(const char* word);
std::int32_t object_or_variable(std::string_view word);

}  // namespace values
