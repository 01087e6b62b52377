// lookup.cpp: the word index over the fixed vocabulary, the variable and constant lists and
// the object labels, and the index of the function list.
#include "world/lookup.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "world/keywords.h"
#include "world/pools.h"

namespace world {

namespace {

/* Rebuilt from the lists by rebuild_indexes; the vocabulary is entered on first use too, so
   the fixed words are known before any game is loaded. Nothing else changes them. */
word_table<word_meaning> meanings;            // every name a value word may be, by name
text_pool game_names;                         // copies of the names the game declared, which
                                              // meanings holds: a restart frees the records of
                                              // objects and variables before it rebuilds
word_table<function_type*> functions;         // function records by full name (never freed)
bool vocabulary_entered = false;              // meanings holds the fixed vocabulary
std::size_t longest_meaning = 0;              // the length of the longest name in meanings

constexpr named_object_word object_words[] = {
    {"noun1", object_word::noun1}, {"noun2", object_word::noun2}, {"noun3", object_word::noun3},
    {"noun4", object_word::noun4}, {"player", object_word::the_player}, {"here", object_word::the_location},
    {"self", object_word::self},
};

// The meaning of `name`, added when new. The first record of a name keeps each field, as a
// walk from the head of its list finds it first.
word_meaning& enter(const char* name)
{
    bool added;
    longest_meaning = std::max(longest_meaning, std::strlen(name));
    return meanings.enter(name, added);
}

// The same for a name of the game's own records, entered by a copy that the table keeps.
word_meaning& enter_game_name(const char* name)
{
    if (word_meaning* found = meanings.find(name)) return *found;
    word_meaning& meaning = enter(game_names.keep(name));
    meaning.parenthesis = std::strpbrk(name, "()") != nullptr;
    return meaning;
}

void enter_vocabulary()
{
    for (const named_value& entry : fixed_word_list()) {
        word_meaning& meaning = enter(entry.name);
        if (meaning.fixed == fixed_word::none) meaning.fixed = static_cast<fixed_word>(entry.value);
    }
    for (const auto& entry : object_words) enter(entry.name).object = entry.object;
    for (const named_value& entry : attribute_list()) {
        word_meaning& meaning = enter(entry.name);
        if (meaning.attribute == nullptr) meaning.attribute = &entry;
    }
    for (const named_value& entry : element_list()) {
        word_meaning& meaning = enter(entry.name);
        if (meaning.element == -1) meaning.element = static_cast<std::int8_t>(entry.value);
    }
    for (const named_value& entry : direction_list()) {
        word_meaning& meaning = enter(entry.name);
        if (meaning.direction == -1) meaning.direction = static_cast<std::int8_t>(entry.value);
    }
    vocabulary_entered = true;
}

}  // namespace

std::span<const named_object_word> object_word_list()
{
    return object_words;
}

const word_meaning* meaning_of(const char* word)
{
    if (!vocabulary_entered) enter_vocabulary();
    return meanings.find(word);
}

const word_meaning* meaning_of(std::string_view word)
{
    if (!vocabulary_entered) enter_vocabulary();
    return std::as_const(meanings).find(word);
}

bool may_name(const char* word)
{
    if (!vocabulary_entered) enter_vocabulary();
    return strnlen(word, longest_meaning + 1) <= longest_meaning;
}

variable_type* find_variable(const char* name)
{
    const word_meaning* meaning = meaning_of(name);
    return meaning ? meaning->variable : nullptr;
}

constant_type* find_constant(const char* name)
{
    const word_meaning* meaning = meaning_of(name);
    return meaning ? meaning->constant : nullptr;
}

int find_label(const char* label)
{
    const word_meaning* meaning = meaning_of(label);
    return meaning ? meaning->label : 0;
}

function_type* find_function(const char* name)
{
    function_type* const* found = functions.find(name);
    return found ? *found : nullptr;
}

void rebuild_indexes()
{
    meanings.clear();
    game_names.clear();
    longest_meaning = 0;
    // Each table is sized once for all it will hold, so it never grows while it is filled.
    meanings.reserve(fixed_word_list().size() + std::size(object_words) + attribute_list().size() +
                     element_list().size() + direction_list().size() + length_of(variable_table) +
                     length_of(constant_table) + static_cast<std::size_t>(objects));
    enter_vocabulary();
    for (variable_type* record = variable_table; record; record = record->next) {
        word_meaning& meaning = enter_game_name(record->name);
        if (meaning.variable == nullptr) meaning.variable = record;
    }
    for (constant_type* record = constant_table; record; record = record->next) {
        word_meaning& meaning = enter_game_name(record->name);
        if (meaning.constant == nullptr) meaning.constant = record;
    }
    for (int number = 1; number <= objects; number++) {
        if (object[number] == nullptr) continue;
        word_meaning& meaning = enter_game_name(object[number]->label);
        if (meaning.label == 0) meaning.label = number;
    }
    functions.clear();
    functions.reserve(length_of(function_table));
    for (function_type* record = function_table; record; record = record->next) {
        bool added;
        function_type*& found = functions.enter(record->name, added);
        if (added) found = record;
    }
}

}  // namespace world
