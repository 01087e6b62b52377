// lookup.cpp: hash indexes over the variable, constant and function lists and the object labels.
#include "world/lookup.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace world {

namespace {

struct name_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename T>
using name_index = std::unordered_map<std::string, T, name_hash, std::equal_to<>>;

/* Rebuilt from the lists by rebuild_indexes; nothing else changes them. */
name_index<variable_type*> variables;         // variable records by name
name_index<constant_type*> constants;         // constant records by name
name_index<function_type*> functions;         // function records by full name
name_index<int> labels;                       // object numbers by label

template <typename T>
T find_in(const name_index<T>& index, const char* name, T none)
{
    auto found = index.find(std::string_view(name));
    return found == index.end() ? none : found->second;
}

}  // namespace

variable_type* find_variable(const char* name) { return find_in(variables, name, static_cast<variable_type*>(nullptr)); }
constant_type* find_constant(const char* name) { return find_in(constants, name, static_cast<constant_type*>(nullptr)); }
function_type* find_function(const char* name) { return find_in(functions, name, static_cast<function_type*>(nullptr)); }
int find_label(const char* label) { return find_in(labels, label, 0); }

void rebuild_indexes()
{
    // emplace keeps the first record of a name, as a walk from the head would find it.
    variables.clear();
    for (variable_type* record = variable_table; record; record = record->next)
        variables.emplace(record->name, record);
    constants.clear();
    for (constant_type* record = constant_table; record; record = record->next)
        constants.emplace(record->name, record);
    functions.clear();
    for (function_type* record = function_table; record; record = record->next)
        functions.emplace(record->name, record);
    labels.clear();
    for (int number = 1; number <= objects; number++)
        if (object[number]) labels.emplace(object[number]->label, number);
}

}  // namespace world
