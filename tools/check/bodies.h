// bodies.h: checking every line of every function body, whether or not play would reach it.
#pragma once

#include <string>
#include <unordered_set>

namespace check {

// Check the bodies of all functions and note what they run.
void check_bodies();

// What the bodies run by name ("execute" and "break"): exact function names, and, for a
// reference that only play decides (noun1.examine), the prefix "examine_".
extern std::unordered_set<std::string> called_names;
extern std::unordered_set<std::string> called_prefixes;

// Some body sets "player".
extern bool sets_player;

// An element reference "P(I)" split at its parentheses into the part P and the index I (either
// parenthesis opens and closes, as in play; an index never closed runs to the end of the word);
// false for a word with no parenthesis.
bool split_element(const std::string& word, std::string& part, std::string& index);

}  // namespace check
