// vocabulary.h: the built-in names of attributes, directions and elements, and the built-in variables.
#pragma once

#include <cstdint>

namespace world {

// Attribute bits that the interpreter itself looks at.
constexpr std::int32_t VISITED = 1;
constexpr std::int32_t DARK = 2;
constexpr std::int32_t DARKNESS = 2048;
constexpr std::int32_t CLOSED = 1;
constexpr std::int32_t CONCEALING = 32;
constexpr std::int32_t LUMINOUS = 64;
constexpr std::int32_t ANIMATE = 1024;
constexpr std::int32_t PLURAL = 16384;
constexpr std::int32_t LOCATION = 131072;
constexpr std::int32_t FEMALE = 1048576;
constexpr std::int32_t POSSESSIVE = 2097152;

// The bit of an attribute name, or 0. Resolving "DARKNESS" refreshes that bit on the player's location.
std::int32_t attribute_resolve(const char* name);

// The direction index 0 to 11 of a direction name, or -1.
int direction_resolve(const char* name);

// The element index 0 to 12 of an element name, or -1.
int element_resolve(const char* name);

// Give the eight built-in variable records their names and starting values.
void set_defaults();

}  // namespace world
