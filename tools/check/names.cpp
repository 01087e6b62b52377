// names.cpp: indexes over the loaded world for the checker's lookups.
#include "check/names.h"

#include "check/source.h"
#include "check/suggest.h"
#include "world/lookup.h"

namespace check {

std::unordered_map<long, std::vector<world::function_type*>> functions_at;
std::unordered_set<std::string> actions;

namespace {

std::unordered_set<std::string> prefixes;     // "X_" for every "_" in every function name
std::unordered_map<long, long> header_by_offset;
std::vector<std::string> all_functions;
std::vector<std::string> all_labels;

}  // namespace

void index_names()
{
    functions_at.clear();
    prefixes.clear();
    header_by_offset.clear();
    all_functions.clear();
    all_labels.clear();
    actions.clear();
    for (world::function_type* function = world::function_table; function; function = function->next) {
        functions_at[function->offset].push_back(function);
        std::string name = function->name;
        all_functions.push_back(name);
        for (std::size_t position = name.find('_'); position != std::string::npos;
             position = name.find('_', position + 1))
            prefixes.insert(name.substr(0, position + 1));
    }
    for (const function_span& span : spans) header_by_offset[lines[span.header].end_offset] = span.header;
    for (int number = 1; number <= world::objects; number++)
        if (world::object[number]) all_labels.emplace_back(world::object[number]->label);
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar") continue;
        if (words.back()[0] == '>') actions.insert(words.back().substr(1));
    }
}

bool function_with_prefix(const std::string& prefix)
{
    return prefixes.count(prefix) != 0;
}

bool function_exists(const std::string& name)
{
    return world::find_function(name.c_str()) != nullptr;
}

const std::vector<std::string>& function_names()
{
    return all_functions;
}

const std::vector<std::string>& label_names()
{
    return all_labels;
}

std::vector<std::string> variable_and_constant_names()
{
    std::vector<std::string> found;
    for (world::variable_type* variable = world::variable_table; variable;
         variable = variable->next)
        found.emplace_back(variable->name);
    for (world::constant_type* constant = world::constant_table; constant;
         constant = constant->next)
        found.emplace_back(constant->name);
    return found;
}

std::vector<std::string> value_word_names()
{
    std::vector<std::string> found = all_labels;
    for (const auto* list : {&fixed_value_words(), &attribute_names(), &element_names(),
                             &direction_names(), &reference_words()})
        found.insert(found.end(), list->begin(), list->end());
    std::vector<std::string> named = variable_and_constant_names();
    found.insert(found.end(), named.begin(), named.end());
    return found;
}

long header_line_of(const world::function_type* function)
{
    auto found = header_by_offset.find(function->offset);
    return found == header_by_offset.end() ? 0 : found->second;
}

int label_number(const std::string& label)
{
    return world::find_label(label.c_str());
}

}  // namespace check
