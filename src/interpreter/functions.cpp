// functions.cpp: function lookup and the expansion of object.function names.
#include "interpreter/functions.h"

#include <cstring>

#include "values/references.h"
#include "world/fields.h"
#include "world/lookup.h"

namespace interpreter {

namespace {

// The expansion of `name`; `fits` tells whether a rewritten name fitted function_name whole.
const char* expand(const char* name, bool& fits)
{
    fits = true;
    char copy[world::function_name_capacity + 1];
    world::copy_field(copy, name);
    char* dot = std::strchr(copy, '.');
    if (dot == nullptr) return name;
    *dot = '\0';
    const char* function_part = dot + 1;

    world::object_type* record = world::object_at(values::object_or_variable(copy));
    if (record == nullptr) return name;

    fits = std::strlen(function_part) + 1 + std::strlen(record->label) < sizeof world::function_name;
    world::copy_field(world::function_name, function_part);
    world::append_field(world::function_name, "_");
    world::append_field(world::function_name, record->label);
    return world::function_name;
}

}  // namespace

const char* expand_function(const char* name)
{
    bool fits;
    return expand(name, fits);
}

world::function_type* function_resolve(const char* name)
{
    if (world::function_table == nullptr) return nullptr;
    // A rewritten name longer than a function name can hold matches no record, even one
    // whose stored name was cut the same way.
    bool fits;
    const char* search = expand(name, fits);
    if (!fits) return nullptr;
    return world::find_function(search);
}

}  // namespace interpreter
