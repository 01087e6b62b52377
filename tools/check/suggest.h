// suggest.h: "did you mean" for misspelt words, and the fixed words of the language that the
// checker offers as suggestions.
#pragma once

#include <string>
#include <vector>

namespace check {

// True when `word` is one of `list`.
bool is_one_of(const std::vector<std::string>& list, const std::string& word);

// The edit distance of two words: insertions, deletions, substitutions and swaps of two
// neighbouring characters each count 1.
int edit_distance(const std::string& a, const std::string& b);

// The candidate nearest to `typed`, when it is near enough to be a likely misspelling (a
// distance of at most 1 for short words, 2 up to eight characters, 3 beyond); otherwise "".
std::string nearest(const std::string& typed, const std::vector<std::string>& candidates);

// " (did you mean "X"?)" for the nearest candidate, or "" when none is near.
std::string did_you_mean(const std::string& typed, const std::vector<std::string>& candidates);

// " (did you mean "X"?)" for a nearest word `found` already found, or "" for none.
std::string did_you_mean_text(const std::string& found);

// The fixed vocabulary, for suggestions (the interpreter's resolvers decide what is valid).
const std::vector<std::string>& attribute_names();
const std::vector<std::string>& direction_names();
const std::vector<std::string>& element_names();
const std::vector<std::string>& keyword_names();      // declaration keywords of both passes
const std::vector<std::string>& fixed_value_words();  // value words before any declared name
const std::vector<std::string>& reference_words();    // noun1..noun4, player, here, self
const std::vector<std::string>& scope_words();
const std::vector<std::string>& macro_names();

}  // namespace check
