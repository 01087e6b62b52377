// references.cpp: object, element and container references.
#include "values/references.h"

#include <cstring>

#include "text/messages.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/lookup.h"
#include "world/world.h"

namespace values {

std::int32_t oec = 0;
std::int32_t* object_element_address = nullptr;

namespace {

// The noun cell a word names, or -1.
int noun_index(const char* word)
{
    if (std::strncmp(word, "noun", 4) == 0 && word[4] >= '1' && word[4] <= '4' && word[5] == '\0')
        return word[4] - '1';
    return -1;
}

}  // namespace

std::int32_t object_resolve(const char* word)
{
    int index = noun_index(word);
    if (index != -1) return world::noun[index];
    if (std::strcmp(word, "player") == 0) return world::player;
    if (std::strcmp(word, "here") == 0) return world::player_location();
    if (std::strcmp(word, "self") == 0) {
        // While the game file loads no function runs: "self" names nothing, silently.
        if (world::executing_function == nullptr) return 0;
        if (world::executing_function->self == 0) {
            text::write_error("^ERROR: Reference to 'self' from global function \"%s\".^",
                                     world::executing_function->name);
            return 0;
        }
        return world::executing_function->self;
    }
    return world::find_label(word);
}

std::int32_t object_or_variable(const char* word)
{
    std::int32_t number = object_resolve(word);
    if (number != 0) return number;
    if (world::variable_type* variable = variable_resolve(word)) {
        if (variable->value >= 0 && variable->value <= world::objects) return variable->value;
    }
    return 0;
}

bool object_element_resolve(const char* word)
{
    // Most words hold no parenthesis; they are no element reference and need no copy.
    if (std::strpbrk(word, "()") == nullptr) return false;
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
        text::write_error("^ERROR: In function \"%s\", element \"%s\" out of range (%d).^",
                                 text::running_function_name(), index_part, index);
        return false;
    }
    object_element_address = &record->element[index];
    oec = *object_element_address;
    return true;
}

std::int32_t* container_resolve(const char* word)
{
    if (world::variable_type* variable = variable_resolve(word)) return &variable->value;
    if (object_element_resolve(word)) return object_element_address;
    int index = noun_index(word);
    if (index != -1) return &world::noun[index];
    if (std::strcmp(word, "player") == 0) return &world::player;
    if (std::strcmp(word, "here") == 0) {
        world::object_type* record = world::object_at(world::player);
        return record ? &record->element[world::parent_element] : nullptr;
    }
    return nullptr;
}

}  // namespace values
