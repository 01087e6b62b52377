// names.h: what the loaded game declares, looked up the way the interpreter looks it up.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/suggest.h"
#include "world/world.h"

namespace check {

// Build the indexes below from the loaded world and the source lines.
void index_names();

// The function records of each header line, by the file position after the header.
extern std::unordered_map<long, std::vector<world::function_type*>> functions_at;

// True when some function's name begins with `prefix` (for instance "examine_").
bool function_with_prefix(const std::string& prefix);

// True when a function of exactly this name is declared.
bool function_exists(const std::string& name);

// Every declared function name, every label, every variable and constant name.
const word_list& function_names();
const word_list& label_names();
const word_list& variable_and_constant_names();

// Every word a value may be: the fixed words, references, labels, attributes, elements,
// directions, variables and constants (the candidates for a misspelt value).
const word_list& value_word_names();

// The reader line of the header that declares function record `function`, 0 if unknown.
long header_line_of(const world::function_type* function);

// The record number of the object labelled `label` (the first one), or 0.
int label_number(const std::string& label);

// The actions of the grammar: the words after ">" at the ends of its statements.
extern std::unordered_set<std::string> actions;

}  // namespace check
