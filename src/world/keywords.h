// keywords.h: the one way a word is looked up by name: a hash table over names, hashed once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace world {

// The hash and the length of a word, taken in one pass over its characters (FNV-1a: the
// words of a game are short, and a byte at a time is as fast as the length alone).
struct word_key {
    std::uint32_t hash;
    std::size_t length;
};

inline word_key key_of(const char* word)
{
    std::uint32_t hash = 2166136261u;
    const char* c = word;
    for (; *c != '\0'; c++) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    return {hash, static_cast<std::size_t>(c - word)};
}

inline word_key key_of(std::string_view word)
{
    std::uint32_t hash = 2166136261u;
    for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return {hash, word.size()};
}

// A table from names to values, open-addressed. The names are not copied: each must stay
// as long as the table holds it (a constant table's entries, a record's name field).
template <typename Value>
class word_table {
public:
    // The value of `name`, made with `Value{}` when the name is new; `added` tells which.
    Value& enter(const char* name, bool& added)
    {
        if ((count + 1) * 2 > slots.size()) grow();
        word_key key = key_of(name);
        slot_type* slot = place(name, key);
        added = slot->name == nullptr;
        if (added) {
            *slot = slot_type{name, key.hash, key.length, Value{}};
            count++;
        }
        return slot->value;
    }

    // The value of the word of `key`, or null.
    const Value* find(const char* word, word_key key) const
    {
        if (slots.empty()) return nullptr;
        const slot_type* slot = place(word, key);
        return slot->name ? &slot->value : nullptr;
    }

    const Value* find(const char* word) const { return find(word, key_of(word)); }

    Value* find(const char* word)
    {
        if (slots.empty()) return nullptr;
        slot_type* slot = place(word, key_of(word));
        return slot->name ? &slot->value : nullptr;
    }

    const Value* find(std::string_view word) const
    {
        if (slots.empty()) return nullptr;
        const slot_type* slot = place(word.data(), key_of(word));
        return slot->name ? &slot->value : nullptr;
    }

    void clear()
    {
        slots.assign(slots.size(), slot_type{});
        count = 0;
    }

    // Room for `names` names in all without growing; call it on an empty table, whose slots
    // it may replace.
    void reserve(std::size_t names)
    {
        std::size_t size = slots.empty() ? 16 : slots.size();
        while (size < 2 * names) size *= 2;
        if (size != slots.size()) slots.assign(size, slot_type{});
    }

private:
    struct slot_type {
        const char* name = nullptr;   // null for a free slot
        std::uint32_t hash = 0;
        std::size_t length = 0;
        Value value{};
    };

    // The slot that holds the word, or the free slot where it would go.
    template <typename Self>
    static auto place_in(Self& slots, const char* word, word_key key) -> decltype(&slots[0])
    {
        std::size_t mask = slots.size() - 1;
        for (std::size_t index = key.hash & mask;; index = (index + 1) & mask) {
            auto* slot = &slots[index];
            if (slot->name == nullptr) return slot;
            if (slot->hash == key.hash && slot->length == key.length &&
                std::memcmp(slot->name, word, key.length) == 0)
                return slot;
        }
    }
    slot_type* place(const char* word, word_key key) { return place_in(slots, word, key); }
    const slot_type* place(const char* word, word_key key) const { return place_in(slots, word, key); }

    void grow()
    {
        std::vector<slot_type> old(slots.empty() ? 16 : slots.size() * 2);
        old.swap(slots);
        for (slot_type& slot : old)
            if (slot.name) *place(slot.name, {slot.hash, slot.length}) = slot;
    }

    std::vector<slot_type> slots;     // a power of two of them, at most half in use
    std::size_t count = 0;            // names entered
};

// A hash index over a constant table whose entries have a `name`. Made once per table (as a
// function-local static), it finds the entry of a word exactly, letter case included; when a
// table names a word twice the first entry wins, as a search from the top would find.
template <typename Entry>
class keyword_index {
public:
    template <std::size_t N>
    explicit keyword_index(const Entry (&table)[N])
    {
        entries.reserve(N);  // sized once: growing would enter every name again
        for (const Entry& entry : table) {
            bool added;
            const Entry*& found = entries.enter(entry.name, added);
            if (added) found = &entry;
        }
    }

    // The entry named `word`, or null.
    const Entry* find(const char* word) const
    {
        const Entry* const* found = entries.find(word);
        return found ? *found : nullptr;
    }

    const Entry* find(std::string_view word) const
    {
        const Entry* const* found = entries.find(word);
        return found ? *found : nullptr;
    }

private:
    word_table<const Entry*> entries;
};

}  // namespace world
