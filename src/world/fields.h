// fields.h: fixed-capacity text fields: copies always cut at the capacity, exact comparison.
#pragma once

#include <cstddef>
#include <cstring>

namespace world {

// Copy `source` into `field` (capacity N bytes including the terminator), cut to N-1 characters.
template <std::size_t N>
void copy_field(char (&field)[N], const char* source)
{
    std::size_t length = std::strlen(source);
    if (length > N - 1) length = N - 1;
    std::memmove(field, source, length);
    field[length] = '\0';
}

// Copy at most `count` characters of `source` into `field`, cut at the capacity.
template <std::size_t N>
void copy_field(char (&field)[N], const char* source, std::size_t count)
{
    std::size_t length = strnlen(source, count);
    if (length > N - 1) length = N - 1;
    std::memmove(field, source, length);
    field[length] = '\0';
}

// Append `source` to the text already in `field`, cut at the capacity.
template <std::size_t N>
void append_field(char (&field)[N], const char* source)
{
    std::size_t used = strnlen(field, N - 1);
    std::size_t length = std::strlen(source);
    if (length > N - 1 - used) length = N - 1 - used;
    std::memmove(field + used, source, length);
    field[used + length] = '\0';
}

// True when `text` is exactly the fixed word `name` (game words and keywords are compared
// exactly, letter case included; player words go through parser::words_match instead).
inline bool is(const char* text, const char* name)
{
    return std::strcmp(text, name) == 0;
}

}  // namespace world
