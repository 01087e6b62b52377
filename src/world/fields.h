// fields.h: copying text into fixed-capacity fields, always cut at the capacity.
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

// The same operations on a buffer given by pointer and capacity (bytes including the terminator).
void copy_text(char* field, std::size_t capacity, const char* source);
void append_text(char* field, std::size_t capacity, const char* source);

}  // namespace world
