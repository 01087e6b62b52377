// grammar_builder.cpp: the grammar tree, built once from the "grammar" lines of the game file.
#include "loader/grammar_builder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "loader/program.h"
#include "loader/records.h"
#include "parser/tokenizer.h"

namespace loader {

using parser::word;
using parser::wp;

world::grammar_type* new_grammar_node(const char* text)
{
    // One record holds the node and its word, so a node and the word it is compared by lie
    // side by side, and a short word takes no more room than it needs.
    const std::size_t length = strnlen(text, world::name_capacity);
    void* room = kept_record_room(sizeof(world::grammar_type) + length + 1, alignof(world::grammar_type));
    auto* node = new (room) world::grammar_type{};
    char* copy = static_cast<char*>(room) + sizeof(world::grammar_type);
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return node;
}

namespace {

/* The side index of the tree. A statement finds the node of its word among the words that
   may stand at its place (a node's children, or the root and its siblings) without walking
   them, once they are more than a walk should compare. A sibling chain is known by its first
   node; an indexed chain has a number, and the index maps a chain's first node to its number,
   and a chain's number and a word to the node of that word in the chain. A short chain (most
   of a tree: the words after a verb) is walked, so the index stays small. The tree itself
   stays as it is, in the order of its statements; the index only points into it. It is one
   open-addressed table, so adding a word costs no allocation beyond the node. Its slots are
   16 bytes: each time it grows, a load touches the old table for nothing. */
class grammar_index {
public:
    // Point the index at the tree below `root`. A root that is not the indexed one, or that
    // stands alone (a tree just begun), starts a fresh index: what it held was another tree's.
    void use_tree(const world::grammar_type* root)
    {
        if (root == indexed_root && (root->first_child != nullptr || root->next_sibling != nullptr))
            return;
        slots.assign(initial_slots, slot_type{});
        chains.clear();
        used = 0;
        indexed_root = root;
    }

    // The node of `typed` in the chain that begins at `first`; a word not yet there is added
    // at the end of the chain.
    world::grammar_type* place_of(world::grammar_type* first, const char* typed)
    {
        const std::uint32_t number = find_chain(first).chain & ~end_mark;
        if (number == 0) return walked_place_of(first, typed);
        const key_type key = word_key(number, typed);
        slot_type& place = find(key, typed);
        if (place.chain != 0) return place.node;
        world::grammar_type* node = new_grammar_node(typed);
        world::grammar_type*& last = chains[number - 1];
        last->next_sibling = node;
        last = node;
        fill(place, {key.hash, number, node});
        return node;
    }

private:
    // Grammar words are stored and compared on their first 40 characters: that part of a word
    // is what a node holds and what its key is made of.
    struct key_type {
        std::uint32_t chain;  // the chain's number
        std::uint32_t hash;
        std::size_t length;   // characters of the word that count
    };

    struct slot_type {
        std::uint32_t hash = 0;
        std::uint32_t chain = 0;              // 0: the slot is free; with end_mark set, the
                                              // entry of a chain's first node
        world::grammar_type* node = nullptr;  // the word's node, or the chain's first node
    };

    static constexpr std::size_t initial_slots = 64;
    static constexpr std::size_t walked_chain = 8;  // a chain of more nodes is indexed
    static constexpr std::uint32_t end_mark = 0x80000000u;

    static std::uint32_t mixed(std::uint64_t value)
    {
        value ^= value >> 33;
        value *= 0xff51afd7ed558ccdu;
        value ^= value >> 33;
        return static_cast<std::uint32_t>(value >> 32);
    }

    static key_type word_key(std::uint32_t chain, const char* text)
    {
        std::uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a over the part that counts
        std::size_t length = 0;
        for (; length < world::name_capacity && text[length] != '\0'; length++) {
            hash ^= static_cast<unsigned char>(text[length]);
            hash *= 0x100000001b3u;
        }
        return {chain, mixed(hash ^ (chain * 0x9e3779b97f4a7c15u)), length};
    }

    static std::uint32_t first_hash(const world::grammar_type* first)
    {
        return mixed(reinterpret_cast<std::uintptr_t>(first) * 0x9e3779b97f4a7c15u);
    }

    // The slot of the word of `key` (whose text is `typed`), or the free slot where it belongs.
    slot_type& find(const key_type& key, const char* typed)
    {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = key.hash & mask;; at = (at + 1) & mask) {
            slot_type& slot = slots[at];
            if (slot.chain == 0) return slot;
            if (slot.chain == key.chain && slot.hash == key.hash && same_word(slot.node, typed, key.length))
                return slot;
        }
    }

    // The slot of the chain that begins at `first`, or the free slot where it belongs.
    slot_type& find_chain(const world::grammar_type* first)
    {
        const std::uint32_t hash = first_hash(first);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            slot_type& slot = slots[at];
            if (slot.chain == 0 || ((slot.chain & end_mark) != 0 && slot.node == first)) return slot;
        }
    }

    // place_of for a chain not indexed: the chain is walked, and indexed once it grows past
    // walked_chain nodes.
    world::grammar_type* walked_place_of(world::grammar_type* first, const char* typed)
    {
        const std::size_t length = strnlen(typed, world::name_capacity);
        std::size_t nodes = 0;
        world::grammar_type* last = first;
        for (world::grammar_type* node = first; node; node = node->next_sibling, nodes++) {
            if (same_word(node, typed, length)) return node;
            last = node;
        }
        world::grammar_type* node = new_grammar_node(typed);
        last->next_sibling = node;
        if (nodes + 1 > walked_chain) index_chain(first, node);
        return node;
    }

    // True when `node` holds the first `length` characters of `typed`, its part that counts.
    static bool same_word(const world::grammar_type* node, const char* typed, std::size_t length)
    {
        return std::memcmp(node->text(), typed, length) == 0 && node->text()[length] == '\0';
    }

    // Fill the free slot `slot` with `entry`. The table is kept at most half full, so a
    // search is short and always meets a free slot; growing moves every entry, and `slot`
    // with them, so it comes last.
    void fill(slot_type& slot, const slot_type& entry)
    {
        slot = entry;
        if (++used * 2 > slots.size()) grow();
    }

    void grow()
    {
        std::vector<slot_type> old(slots.size() * 2);
        old.swap(slots);
        const std::size_t mask = slots.size() - 1;
        for (const slot_type& entry : old) {
            if (entry.chain == 0) continue;
            std::size_t at = entry.hash & mask;
            while (slots[at].chain != 0) at = (at + 1) & mask;
            slots[at] = entry;
        }
    }

    // Number the chain that begins at `first` and ends at `last`, and enter its words; a word
    // met twice in it keeps its first node, the one a walk along the chain would find.
    void index_chain(world::grammar_type* first, world::grammar_type* last)
    {
        chains.push_back(last);
        const auto number = static_cast<std::uint32_t>(chains.size());
        for (world::grammar_type* node = first; node; node = node->next_sibling) {
            const key_type word = word_key(number, node->text());
            if (slot_type& place = find(word, node->text()); place.chain == 0)
                fill(place, {word.hash, number, node});
        }
        fill(find_chain(first), {first_hash(first), number | end_mark, first});
    }

    std::vector<slot_type> slots;  // a power of 2 in size, given by use_tree: nothing is
                                   // allocated before main, where no new-handler is in place
    std::vector<world::grammar_type*> chains;            // the last node of each indexed chain,
                                                         // by number from 1
    std::size_t used = 0;                               // slots that hold an entry
    const world::grammar_type* indexed_root = nullptr;  // the tree the index describes
};

grammar_index places;  // the index of the tree being built

}  // namespace

void build_grammar_table(world::grammar_type* root)
{
    places.use_tree(root);
    world::grammar_type* chain = root;
    bool made = false;  // the chain is the one node just made for the current word
    while (wp < parser::word_slots && word[wp] != nullptr) {
        // A node just made for this word is its place: nothing else stands beside it yet, and
        // the index learns of its chain when a later statement comes to add a word there.
        world::grammar_type* node = made ? chain : places.place_of(chain, word[wp]);
        made = node->first_child == nullptr && word[wp + 1] != nullptr;
        if (made) node->first_child = new_grammar_node(word[wp + 1]);
        wp++;
        chain = node->first_child;
        if (chain == nullptr) break;  // the statement ends here
    }
}

}  // namespace loader
