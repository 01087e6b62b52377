// dictionary.h: the player's vocabulary by significant word: filtered words, synonyms, the
// alternatives of the grammar tree and the object names, each found in constant time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "world/world.h"

namespace parser {

/* Two words match by the significant comparison exactly when their significant parts are
   equal: a word of at least `significance` characters stands for its first `significance`
   characters, a shorter one (or any word, with a negative significance) for itself. A short
   word is shorter than every such prefix, so the two kinds never meet. The dictionary holds
   one entry per significant part that any word of the game's vocabulary has. */

// What one significant part is in the game's vocabulary.
struct entry_type {
    int number = 0;                            // its place in the dictionary
    bool filtered = false;                     // some filtered word matches it
    world::synonym_type* synonym = nullptr;    // the first synonym whose alias matches it
    std::vector<std::int32_t> objects;         // the objects with a name that matches it, in
                                               // number order, each once
};

// The alternatives at one place of the grammar: a node and its following siblings.
struct alternatives_type {
    int run = 0;                               // its number among the runs of the grammar
    std::vector<world::grammar_type*> nodes;   // in sibling order
    std::vector<int> special;                  // places in `nodes` of "$text", "$integer" and the
                                               // object positions, which accept more than their
                                               // own word, in order
    int action = -1;                           // place of the first action word (">..."), or -1
};

// The entry of the typed word, or null when no word of the vocabulary matches it.
const entry_type* entry_of(const char* typed);

// The alternatives that begin at `head` (the root of the grammar or a node's first child).
const alternatives_type& alternatives_at(const world::grammar_type* head);

// The place in `alternatives` of the first node whose word matches the word of `entry`, or the
// number of nodes when none does.
int first_matching(const alternatives_type& alternatives, const entry_type* entry);

// True when the word of `entry` matches the word of `node` or of one of its following siblings.
bool matches_from(const world::grammar_type* node, const entry_type* entry);

// Index the filtered words, the synonyms and the grammar tree from nothing: after the first
// load, or after a change to those lists or to the significance. The entries of the object
// names go with them, so index_objects follows. The lookups index the words on first use.
void index_words();

// Index the object names of the objects loaded now; after every load, a restart's included.
void index_objects();

}  // namespace parser
