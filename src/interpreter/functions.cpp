// functions.cpp: function lookup and the expansion of object.function names.
#include "interpreter/functions.h"

#include <cstring>

#include "values/references.h"
#include "world/fields.h"
#include "world/lookup.h"

namespace interpreter {

const char* expand_function(const char* name)
{
    char copy[world::function_name_capacity + 1];
    world::copy_field(copy, name);
    char* dot = std::strchr(copy, '.');
    if (dot == nullptr) return name;
    *dot = '\0';
    const char* function_part = dot + 1;

    world::object_type* record = world::object_at(values::object_or_variable(copy));
    if (record == nullptr) return name;

    world::copy_field(world::function_name, function_part);
    world::append_field(world::function_name, "_");
    world::append_field(world::function_name, record->label);
    return world::function_name;
}

world::function_type* function_resolve(const char* name)
{
    if (world::function_table == nullptr) return nullptr;
    return world::find_function(expand_function(name));
}

}  // namespace interpreter
