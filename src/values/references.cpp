// references.cpp: object, element and container references.
#include "values/references.h"

#include <cstring>

#include "text/messages.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/lookup.h"
#include "world/world.h"

namespace values {

// Both are set together, at the successful end of object_element_resolve. A failed call leaves the
// values of an earlier reference, so read them only after a true result.
std::int32_t oec = 0;
std::int32_t* object_element_address = nullptr;

namespace {

// The noun cell an object word names, or -1.
int noun_index(world::object_word object)
{
    switch (object) {
    case world::object_word::noun1: return 0;
    case world::object_word::noun2: return 1;
    case world::object_word::noun3: return 2;
    case world::object_word::noun4: return 3;
    default: return -1;
    }
}

}  // namespace

std::int32_t object_meant(const world::word_meaning& meaning)
{
    switch (meaning.object) {
    case world::object_word::none: return meaning.label;
    case world::object_word::the_player: return world::player;
    case world::object_word::the_location: return world::player_location();
    case world::object_word::self:
        // While the game file loads no function runs: "self" names nothing, silently.
        if (world::executing_function == nullptr) return 0;
        // A function whose self is 0 belongs to no object. After the message, the result 0 lets
        // the caller go on to its next meaning of the word.
        if (world::executing_function->self == 0) {
            text::write_error("^ERROR: Reference to 'self' from global function \"%s\".^",
                                     world::executing_function->name);
            return 0;
        }
        return world::executing_function->self;
    // Only noun words may get here: noun_index gives -1 for others, which would index before the
    // array. A new object_word value needs its own case above.
    default: return world::noun[noun_index(meaning.object)];
    }
}

std::int32_t object_resolve(const char* word)
{
    const world::word_meaning* meaning = world::meaning_of(word);
    return meaning ? object_meant(*meaning) : 0;
}

namespace {

// The object of an object reference of `meaning`, else the object number its variable holds.
std::int32_t object_or_variable_meant(const world::word_meaning* meaning)
{
    if (meaning == nullptr) return 0;
    std::int32_t number = object_meant(*meaning);
    if (number != 0) return number;
    if (world::variable_type* variable = meaning->variable) {
        if (variable->value >= 0 && variable->value <= world::objects) return variable->value;
    }
    return 0;
}

}  // namespace

std::int32_t object_or_variable(const char* word)
{
    return object_or_variable_meant(world::meaning_of(word));
}

std::int32_t object_or_variable(std::string_view word)
{
    return object_or_variable_meant(world::meaning_of(word));
}

bool object_element_resolve(const char* word)
{
    // A reference is read on its first reference_capacity characters, which must hold a
    // parenthesis and no space. Most words are none and need no copy: those whose first space
    // or parenthesis is a space or lies beyond (the words of a paragraph, found in a few bytes),
    // and those with neither.
    const std::size_t first = std::strcspn(word, " ()");
    if (first >= static_cast<std::size_t>(world::reference_capacity) ||
        (word[first] != '(' && word[first] != ')'))
        return false;
    char copy[world::reference_capacity + 1];
    world::copy_field(copy, word);
    char* index_part = nullptr;
    bool parenthesis = false;
    for (char* c = copy; *c != '\0'; c++) {
        if (*c == ' ') return false;
    }
    for (char* c = copy; *c != '\0'; c++) {
        if (*c == '(' || *c == ')') {
            *c = '\0';
            if (!parenthesis) index_part = c + 1;
            parenthesis = true;
        }
    }
    if (!parenthesis) return false;

    std::int32_t number = object_or_variable(copy);
    world::object_type* record = world::object_at(number);
    if (record == nullptr) return false;  // an object part that names nothing is silent here

    std::int32_t index = value_of(index_part);
    if (index < 0 || index >= world::element_count) {
        text::element_out_of_range(index_part, index);
        return false;
    }
    object_element_address = &record->element[index];
    oec = *object_element_address;
    return true;
}

// A variable comes first here, while value_of tries fixed words and constants before it. Labels,
// constants and "self" have no cell to assign to and give null.
std::int32_t* container_resolve(const char* word)
{
    const world::word_meaning* meaning = world::meaning_of(word);
    if (meaning && meaning->variable) return &meaning->variable->value;
    // Tried before the null test because an element reference such as "box(parent)" may have no
    // entry of its own in the word index.
    if (object_element_resolve(word)) return object_element_address;
    if (meaning == nullptr) return nullptr;
    int index = noun_index(meaning->object);
    if (index != -1) return &world::noun[index];
    if (meaning->object == world::object_word::the_player) return &world::player;
    if (meaning->object == world::object_word::the_location) {
        world::object_type* record = world::object_at(world::player);
        // The location is no cell of its own: it is the parent element of the player's record, so
        // assigning to it changes that element.
        return record ? &record->element[world::parent_element] : nullptr;
    }
    return nullptr;
}

}  // namespace values
