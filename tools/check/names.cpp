// names.cpp: indexes over the loaded world for the checker's lookups.
#include "check/names.h"

#include "check/source.h"
#include "world/lookup.h"

namespace check {

// Walks the loaded world's linked tables and the source lines once, in index_names, and keeps the
// results in hash tables and word lists that the lookups below read. The game must be loaded and
// its lines and function spans read before that call; until then these lookups find nothing.
// function_exists and label_number ask the world directly and do not depend on the indexes.
std::unordered_map<long, std::vector<world::function_type*>> functions_at;
std::unordered_set<std::string> actions;

namespace {

std::unordered_set<std::string> prefixes;     // "X_" for every "_" in every function name
// Keyed by the offset just past the header line, which is compared with a function's own offset.
std::unordered_map<long, long> header_by_offset;
word_list all_functions;
word_list all_labels;
word_list variables_and_constants;
word_list value_words;

}  // namespace

void index_names()
{
    functions_at.clear();
    prefixes.clear();
    header_by_offset.clear();
    actions.clear();
    std::vector<std::string> functions, labels, named;
    for (world::function_type* function = world::function_table; function; function = function->next) {
        // Functions that share an offset are kept together, in table order.
        functions_at[function->offset].push_back(function);
        std::string name = function->name;
        functions.push_back(name);
        // A name with several underscores gives one prefix for each: "take_red_box" gives "take_"
        // and "take_red_".
        for (std::size_t position = name.find('_'); position != std::string::npos;
             position = name.find('_', position + 1))
            prefixes.insert(name.substr(0, position + 1));
    }
    for (const function_span& span : spans) header_by_offset[lines[span.header].end_offset] = span.header;
    // Numbers start at 1 and run through world::objects itself; empty slots are skipped.
    for (int number = 1; number <= world::objects; number++)
        if (world::object[number]) labels.emplace_back(world::object[number]->label);
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar") continue;
        // The action is the last word without its ">": a line ending in ">take" adds "take".
        if (words.back()[0] == '>') actions.insert(words.back().substr(1));
    }
    for (world::variable_type* variable = world::variable_table; variable; variable = variable->next)
        named.emplace_back(variable->name);
    for (world::constant_type* constant = world::constant_table; constant; constant = constant->next)
        named.emplace_back(constant->name);
    // Copied here because labels is moved from below; named is likewise inserted before its move.
    std::vector<std::string> values = labels;
    for (const word_list* list : {&fixed_value_words(), &attribute_names(), &element_names(),
                                  &direction_names(), &reference_words()})
        values.insert(values.end(), list->begin(), list->end());
    values.insert(values.end(), named.begin(), named.end());
    all_functions = word_list(std::move(functions));
    all_labels = word_list(std::move(labels));
    variables_and_constants = word_list(std::move(named));
    value_words = word_list(std::move(values));
}

bool function_with_prefix(const std::string& prefix)
{
    return prefixes.count(prefix) != 0;
}

bool function_exists(const std::string& name)
{
    return world::find_function(name.c_str()) != nullptr;
}

const word_list& function_names()
{
    return all_functions;
}

const word_list& label_names()
{
    return all_labels;
}

const word_list& variable_and_constant_names()
{
    return variables_and_constants;
}

const word_list& value_word_names()
{
    return value_words;
}

long header_line_of(const world::function_type* function)
{
    // 0 means no header was found, since source lines count from 1.
    auto found = header_by_offset.find(function->offset);
    return found == header_by_offset.end() ? 0 : found->second;
}

int label_number(const std::string& label)
{
    return world::find_label(label.c_str());
}

}  // namespace check
