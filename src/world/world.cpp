// world.cpp: the single instance of the world tables and the shared state.
#include "world/world.h"

#include <new>

namespace world {

// Defines the world's global tables and the functions that build, free and read them. object_at
// checks a number through valid_object, and parent_of_object and has_attribute go through
// object_at, so a number out of range yields 0 or false instead of a stray read. Between reset and
// the next create_builtin_variables, `variable` still points to freed records and builtin must not
// be called.
object_type* object[max_objects + 1];
int objects = 0;
variable_type* variable[builtin_count];
variable_type* variable_table = nullptr;
constant_type* constant_table = nullptr;
function_type* function_table = nullptr;
synonym_type* synonym_table = nullptr;
filter_type* filter_table = nullptr;
grammar_type* grammar_table = nullptr;

std::int32_t player = 0;
std::int32_t noun[noun_cells];
std::int32_t integer = 0;
char textString[line_capacity + 1];

char text_buffer[line_capacity + 1];
char temp_buffer[temp_capacity + 1];
char function_name[command_capacity + 1];
char override[command_capacity + 1];
char default_function[command_capacity + 1];

std::int32_t destination = 0;
function_type* executing_function = nullptr;
int restarting = 0;
bool loading = false;

bool create_builtin_variables()
{
    for (int index = 0; index < builtin_count; index++) {
        variable[index] = new (std::nothrow) variable_type{};
        if (variable[index] == nullptr) return false;
    }
    for (int index = 0; index + 1 < builtin_count; index++) variable[index]->next = variable[index + 1];
    variable[builtin_count - 1]->next = nullptr;
    // Replaces the head outright, so on a restart reset has to free the old list first.
    variable_table = variable[0];
    return true;
}

void reset()
{
    for (int number = 1; number <= objects; number++) {
        object_type* record = object[number];
        for (name_type* name = record->names; name;) {
            name_type* next = name->next;
            delete name;
            name = next;
        }
        delete record;
        object[number] = nullptr;
    }
    // Cleared only now, because the loop above is bounded by it.
    objects = 0;
    for (variable_type* record = variable_table; record;) {
        variable_type* next = record->next;
        delete record;
        record = next;
    }
    variable_table = nullptr;
}

bool valid_object(std::int64_t number)
{
    // The range tests come first and keep the index inside the array; the 64-bit parameter lets an
    // oversized number fail here rather than wrap.
    return number >= 1 && number <= objects && object[number] != nullptr;
}

object_type* object_at(std::int64_t number)
{
    return valid_object(number) ? object[number] : nullptr;
}

std::int32_t parent_of_object(std::int64_t number)
{
    object_type* record = object_at(number);
    return record ? record->element[parent_element] : 0;
}

std::int32_t player_location()
{
    return parent_of_object(player);
}

std::int32_t& builtin(builtin_variable which)
{
    return variable[which]->value;
}

bool has_attribute(std::int64_t number, std::int32_t bits)
{
    object_type* record = object_at(number);
    // Asking for bits 3 of attributes 2 gives 2, not 3, hence false; bits 0 hold for any valid
    // object.
    return record && (record->attributes & bits) == bits;
}

}  // namespace world
