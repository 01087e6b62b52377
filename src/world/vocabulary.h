// vocabulary.h: the built-in names of attributes, directions and elements, and the built-in variables.
#pragma once

#include <cstdint>

namespace world {

// The bit of an attribute name, or 0. Resolving "DARKNESS" refreshes that bit on the player's location.
std::int32_t attribute_resolve(const char* name);

// The direction index 0 to 11 of a direction name, or -1.
int direction_resolve(const char* name);

// The element index 0 to 12 of an element name, or -1.
int element_resolve(const char* name);

// Give the eight built-in variable records their names and starting values.
void set_defaults();

}  // namespace world
