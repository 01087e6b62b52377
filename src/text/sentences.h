// sentences.h: an object's name and verb forms, written into a sentence.
#pragma once

#include <cstdint>

namespace text {

// Each writes through write_text; with `capital` set the first letter is upper case.
// An invalid object number writes nothing.
void sentence_output(std::int32_t number, int capital);  // "the" and the inventory name
void list_output(std::int32_t number, int capital);      // the object's own article and name
void is_output(std::int32_t number, int capital);        // "is" / "are"
void isnt_output(std::int32_t number, int capital);      // "isn't" / "aren't"
void does_output(std::int32_t number, int capital);      // "does" / "do"
void doesnt_output(std::int32_t number, int capital);    // "doesn't" / "don't"

}  // namespace text
