// suggest.h: "did you mean" for misspelt words, and the fixed words of the language that the
// checker offers as suggestions.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace check {

// The candidates of a "did you mean", in the order in which a tie goes to the first. The
// search goes through an index of the words, built once for the list on its first search, so
// a list that many findings search costs each finding no more than the words near its own.
class word_list {
public:
    word_list() = default;
    word_list(std::vector<std::string> words) : names(std::move(words)) {}
    word_list(std::initializer_list<std::string> words) : names(words) {}

    const std::vector<std::string>& words() const { return names; }
    std::vector<std::string>::const_iterator begin() const { return names.begin(); }
    std::vector<std::string>::const_iterator end() const { return names.end(); }
    std::size_t size() const { return names.size(); }

    // The word nearest to `typed` (see check::nearest), or "".
    std::string nearest(const std::string& typed) const;

private:
    // A node of the letter tree of the words: the words that share a beginning share its nodes.
    struct node_type {
        char letter = '\0';
        int first_child = -1;
        int next_sibling = -1;
        int word = -1;                        // the first word of the list that ends here, or -1
        int first_below = -1;                 // the first word of the list at or below the node
    };

    void build_tree() const;

    std::vector<std::string> names;
    mutable std::vector<node_type> tree;      // built by the first search; node 0 is the root
};

// The names of a table whose entries have a `name`, in its order.
template <typename Entry>
word_list names_of(std::span<const Entry> table)
{
    std::vector<std::string> names;
    for (const Entry& entry : table) names.emplace_back(entry.name);
    return word_list(std::move(names));
}

// True when `word` is one of `list`.
bool is_one_of(const std::vector<std::string>& list, const std::string& word);
bool is_one_of(const word_list& list, const std::string& word);

// The edit distance of two words: insertions, deletions, substitutions and swaps of two
// neighbouring characters each count 1.
int edit_distance(const std::string& a, const std::string& b);

// The candidate nearest to `typed`, when it is near enough to be a likely misspelling (a
// distance of at most 1 for short words, 2 up to eight characters, 3 beyond, and less than
// the length of `typed`); otherwise "". Of candidates equally near, the first in the list;
// `typed` itself is never suggested.
std::string nearest(const std::string& typed, const word_list& candidates);

// " (did you mean "X"?)" for the nearest candidate, or "" when none is near.
std::string did_you_mean(const std::string& typed, const word_list& candidates);

// " (did you mean "X"?)" for a nearest word `found` already found, or "" for none.
std::string did_you_mean_text(const std::string& found);

// The fixed vocabulary, from the interpreter's own tables in their order, for suggestions
// (the interpreter's resolvers decide what is valid).
const word_list& attribute_names();
const word_list& direction_names();
const word_list& element_names();
const word_list& keyword_names();     // declaration keywords of both passes
const word_list& fixed_value_words(); // value words before any declared name
const word_list& reference_words();   // noun1..noun4, player, here, self
const word_list& scope_words();
const word_list& macro_names();

}  // namespace check
