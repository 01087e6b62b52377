// macros.h: text macros such as noun1{the}, expanded by the commands "write" and "print".
#pragma once

#include <cstdint>
#include <span>

namespace text {

// A text macro: its name (the part between the braces), what it writes about the object,
// and whether it begins with a capital letter.
struct macro_type {
    const char* name;
    void (*write)(std::int32_t number, int capital);
    int capital;
};

// Every text macro, the table macro_resolve looks a macro's name up in.
std::span<const macro_type> macro_list();

// When `word` is a macro, write its expansion and return 1; otherwise write nothing, return 0.
int macro_resolve(const char* word);

// The object's name words in temp_buffer, each preceded by a space (plus_signs 0) or "+" (1).
const char* object_names(std::int32_t number, int plus_signs);

}  // namespace text
