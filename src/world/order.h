// order.h: a check for the tables that are indexed by an enumeration, one entry for each of
// its values in their order, so that a value's entry is found at its number.
#pragma once

#include <cstddef>

namespace world {

// True when entry N of `table` has the value numbered N in its field `key`, for every value
// of the enumeration up to `last`, and no more entries follow.
template <typename Entry, std::size_t count, typename Key>
constexpr bool in_enumeration_order(const Entry (&table)[count], Key Entry::*key, Key last)
{
    for (std::size_t index = 0; index < count; index++)
        if (static_cast<std::size_t>(table[index].*key) != index) return false;
    return count == static_cast<std::size_t>(last) + 1;
}

}  // namespace world
