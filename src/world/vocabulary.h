// vocabulary.h: the built-in names of attributes, directions and elements, and the built-in variables.
#pragma once

#include <cstdint>
#include <span>

namespace world {

// One name of the fixed vocabulary and its number.
struct named_value {
    const char* name;
    std::int32_t value;
};

// The fixed value words, which name numbers of the interpreter and come before every name a
// game declares; a named_value of fixed_word_list() holds one of these as its value.
enum class fixed_word : std::int32_t {
    none, object_count, screen_width, screen_depth, movement_destination, matched_integer,
    scope_word, scenery, heavy, interpreter, random, truth, nothing,
};

/* The vocabulary's tables, for the word index (world/lookup) that holds every name at once. */
std::span<const named_value> fixed_word_list();
std::span<const named_value> attribute_list();
std::span<const named_value> direction_list();
std::span<const named_value> element_list();

// The bit of an entry of attribute_list(); resolving "DARKNESS" refreshes that bit on the
// player's location.
std::int32_t attribute_value(const named_value& attribute);

// The bit of an attribute name, or 0. Resolving "DARKNESS" refreshes that bit on the player's location.
std::int32_t attribute_resolve(const char* name);

// The direction index 0 to 11 of a direction name, or -1.
int direction_resolve(const char* name);

// The element index 0 to 12 of an element name, or -1.
int element_resolve(const char* name);

// Give the eight built-in variable records their names and starting values.
void set_defaults();

}  // namespace world
