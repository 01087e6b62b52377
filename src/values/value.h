// value.h: turning one value word into a signed 32-bit integer, and the name lookups it uses.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace values {

// The value of a value word; a word that names nothing is reported and counts as 0.
std::int32_t value_of(const char* word);

// The first variable whose name equals `name` exactly, or null.
world::variable_type* variable_resolve(const char* name);

// The first constant whose name equals `name` exactly, or null.
world::constant_type* constant_resolve(const char* name);

// True when every character of `word` is a digit or a minus sign (the empty word passes).
bool validate(const char* word);

// A decimal number taken digit by digit and clamped to 32 bits: the one rule for the number
// words of a game and of the configuration file (a save file refuses a number out of range).
class clamped_decimal {
public:
    // Take one more digit, '0' to '9'.
    void add(char digit)
    {
        magnitude = magnitude * 10 + (digit - '0');
        if (magnitude > limit) magnitude = limit;  // enough to clamp either way
    }

    // The number with its sign, clamped to the signed 32-bit range.
    std::int32_t value(bool negative) const
    {
        if (negative) return static_cast<std::int32_t>(-magnitude);
        return static_cast<std::int32_t>(magnitude < limit ? magnitude : limit - 1);
    }

private:
    static constexpr std::int64_t limit = 2147483648LL;
    std::int64_t magnitude = 0;
};

// The leading decimal number of `word` (optional sign, then digits), clamped to 32 bits;
// 0 when it has none.
std::int32_t read_integer(const char* word);

// A pseudo-random number below MAX_RAND (above it when MAX_RAND is negative).
std::int32_t random_number();

// Seed the generator.
void seed_random(std::uint64_t seed);

}  // namespace values
