// dictionary.h: the player's vocabulary by significant word: filtered words, synonyms, the
// alternatives of the grammar tree and the object names, each found in constant time.
#pragma once

#include <cstdint>
#include <span>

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
    std::span<const std::int32_t> objects;     // the objects with a name that matches it, in
                                               // number order, each once
};

// The entry of the typed word, or null when no word of the vocabulary matches it. The words of
// the short runs of the grammar have no entries: those runs are walked.
const entry_type* entry_of(const char* typed);

/* The grammar's alternatives: a node and its following siblings, in the order a walk tries
   them. A run of more alternatives than a walk should compare has their words indexed. */

// The first alternative among `head` and its siblings whose word matches `typed`, whose entry
// is `entry`; null when none does.
world::grammar_type* first_matching(world::grammar_type* head, const char* typed, const entry_type* entry);

// True when `typed` (of `entry`) matches the word of `node` or of one of its following siblings.
bool matches_from(const world::grammar_type* node, const char* typed, const entry_type* entry);

// The first action word (">...") among `head` and its following siblings, or null.
const world::grammar_type* first_action(const world::grammar_type* head);

// True for "$text", "$integer" and the object positions: the alternatives that accept more
// than their own word.
bool is_special(const world::grammar_type* node);

// The first special alternative among `node` and its following siblings, or null.
world::grammar_type* first_special(world::grammar_type* node);

// Index the filtered words, the synonyms and the grammar tree from nothing: after the first
// load, or after a change to those lists, the tree or the significance. The entries of the object
// names go with them, so index_objects follows. The lookups index the words on first use.
void index_words();

// Index the object names of the objects loaded now; after every load, a restart's included.
void index_objects();

}  // namespace parser
