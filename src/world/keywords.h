// keywords.h: the one way a fixed word is dispatched: a table of entries, searched by name.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

namespace world {

// A hash index over a constant table whose entries have a `name`. Made once per table (as a
// function-local static), it finds the entry of a word exactly, letter case included; when a
// table names a word twice the first entry wins, as a search from the top would find.
template <typename Entry>
class keyword_index {
public:
    template <std::size_t N>
    explicit keyword_index(const Entry (&table)[N])
    {
        for (const Entry& entry : table) entries.try_emplace(entry.name, &entry);
    }

    // The entry named `word`, or null.
    const Entry* find(std::string_view word) const
    {
        auto found = entries.find(word);
        return found == entries.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, const Entry*> entries;
};

}  // namespace world
