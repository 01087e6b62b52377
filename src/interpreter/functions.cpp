// functions.cpp: function lookup and the expansion of object.function names.
#include "interpreter/functions.h"

#include <cstring>

#include "values/references.h"
#include "world/fields.h"
#include "world/lookup.h"

namespace interpreter {

namespace {

// The expansion of `name`; `fits` tells whether a rewritten name fitted function_name whole.
// Only the name's first function_name_capacity characters count; `name` may be function_name
// itself, so its object reference is looked up before the buffer is written.
const char* expand(const char* name, bool& fits)
{
    constexpr auto capacity = static_cast<std::size_t>(world::function_name_capacity);
    fits = true;
    const std::size_t length = strnlen(name, capacity);
    const auto* dot = static_cast<const char*>(std::memchr(name, '.', length));
    if (dot == nullptr) return name;
    const auto reference_length = static_cast<std::size_t>(dot - name);
    world::object_type* record =
        world::object_at(values::object_or_variable(std::string_view(name, reference_length)));
    if (record == nullptr) return name;

    // The function part, "_" and the label, cut at the buffer's capacity.
    constexpr std::size_t room = sizeof world::function_name - 1;
    const std::size_t function_length = length - reference_length - 1;
    const std::size_t label_length = std::strlen(record->label);
    fits = function_length + 1 + label_length <= room;
    std::memmove(world::function_name, dot + 1, function_length);
    std::size_t used = function_length;
    world::function_name[used++] = '_';
    const std::size_t label_kept = label_length < room - used ? label_length : room - used;
    std::memcpy(world::function_name + used, record->label, label_kept);
    world::function_name[used + label_kept] = '\0';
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
