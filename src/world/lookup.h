// lookup.h: one index from a word to everything it names, so a word is hashed once and
// lookups do not grow with the size of a game.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "world/vocabulary.h"
#include "world/world.h"

namespace world {

// The words that name an object by what the game is doing, not by a label.
enum class object_word : std::int8_t { none, noun1, noun2, noun3, noun4, the_player, the_location, self };

// A word that names an object by what the game is doing.
struct named_object_word {
    const char* name;
    object_word object;
};

// Every such word: noun1..noun4, "player", "here" and "self".
std::span<const named_object_word> object_word_list();

// What one word names in each table a word is tried against. The callers try the fields in
// their own order, which decides what a word means when it names several things.
struct word_meaning {
    fixed_word fixed = fixed_word::none;      // a fixed value word
    object_word object = object_word::none;   // noun1..noun4, "player", "here", "self"
    constant_type* constant = nullptr;        // the first constant of this name
    variable_type* variable = nullptr;        // the first variable of this name
    int label = 0;                            // the first object with this label, 0 for none
    const named_value* attribute = nullptr;   // an attribute name (attribute_value gives its bit)
    std::int8_t element = -1;                 // an element name's index, -1 for none
    std::int8_t direction = -1;               // a direction name's index, -1 for none
    bool parenthesis = false;                 // the word holds "(" or ")": it may also be an
                                              // element reference
};

// What `word` names, or null when it names nothing in any table.
const word_meaning* meaning_of(const char* word);
const word_meaning* meaning_of(std::string_view word);

// False when `word` is longer than every name the index holds, so that meaning_of would find
// nothing; it reads no more of the word than the longest name and one character.
bool may_name(const char* word);

// Each finder returns what a walk of its list from the head would find first, or null / 0.
variable_type* find_variable(const char* name);
constant_type* find_constant(const char* name);
function_type* find_function(const char* name);
int find_label(const char* label);

// Rebuild every index from the lists and the object table; the loader calls it whenever
// it has added records.
void rebuild_indexes();

}  // namespace world
