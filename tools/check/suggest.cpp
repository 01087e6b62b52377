// suggest.cpp: the nearest known word to a misspelt one.
#include "check/suggest.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "loader/reader.h"
#include "text/macros.h"
#include "world/lookup.h"
#include "world/vocabulary.h"

namespace check {

// Offers the known word most like a misspelt one, and holds the fixed word lists used as
// candidates. did_you_mean wraps the answer of nearest, which measures candidates with
// edit_distance. Each list is built on the first call and returned by reference, so callers share
// one copy that lasts for the whole run. Words are compared character by character, so letter case
// counts.
bool is_one_of(const std::vector<std::string>& list, const std::string& word)
{
    for (const std::string& entry : list)
        if (entry == word) return true;
    return false;
}

bool is_one_of(const word_list& list, const std::string& word)
{
    return is_one_of(list.words(), word);
}

int edit_distance(const std::string& a, const std::string& b)
{
    const std::size_t n = a.size(), m = b.size();
    // d[i][j] is the distance between the first i characters of a and the first j of b. Each cell
    // needs only cells above it or to its left, so filling row by row has them ready.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    // Against an empty word, i characters cost i deletions; the first row likewise costs j
    // insertions.
    for (std::size_t i = 0; i <= n; i++) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; j++) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; i++) {
        for (std::size_t j = 1; j <= m; j++) {
            int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // Two crossed neighbours cost one step instead of two substitutions: "lmap" and "lamp"
            // are 1 apart. A swapped pair is not edited again, so "ca" to "abc" costs 3.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

namespace {

// A node's or a word's place in its vector, from the int that the tree keeps (-1 for none).
constexpr std::size_t slot(int index)
{
    return static_cast<std::size_t>(index);
}

}  // namespace

void word_list::build_tree() const
{
    tree.assign(1, node_type{});
    for (int index = 0; index < static_cast<int>(names.size()); index++) {
        int at = 0;
        for (char letter : names[slot(index)]) {
            if (tree[slot(at)].first_below == -1) tree[slot(at)].first_below = index;
            int child = tree[slot(at)].first_child;
            while (child != -1 && tree[slot(child)].letter != letter) child = tree[slot(child)].next_sibling;
            if (child == -1) {
                child = static_cast<int>(tree.size());
                node_type added;
                added.letter = letter;
                added.next_sibling = tree[slot(at)].first_child;
                tree.push_back(added);
                tree[slot(at)].first_child = child;
            }
            at = child;
        }
        if (tree[slot(at)].first_below == -1) tree[slot(at)].first_below = index;
        if (tree[slot(at)].word == -1) tree[slot(at)].word = index;
    }
}

namespace {

// The search of the letter tree for the words nearest to `typed`: one row of the edit
// distance table for each letter of the path walked, so the words that share a beginning
// share its rows, and a branch whose rows are already too far is not walked at all.
class tree_search {
public:
    tree_search(const std::string& typed_word, int greatest)
        : typed(typed_word), width(typed_word.size() + 1), best_distance(greatest + 1), limit(greatest)
    {
        rows.resize(width);
        for (std::size_t j = 0; j < width; j++) rows[j] = static_cast<int>(j);
    }

    template <typename Node>
    void walk(const std::vector<Node>& tree, int at, std::size_t depth, char previous)
    {
        // The least distance any word below the node can have: a cell of the next row comes
        // from this row, from the cell before it or, by a swap, from the row before this one.
        int bound = row_minimum(depth);
        if (depth > 0) bound = std::min(bound, row_minimum(depth - 1) + 1);
        for (int child = tree[slot(at)].first_child; child != -1; child = tree[slot(child)].next_sibling) {
            const Node& next = tree[slot(child)];
            bool may_win = bound < best_distance ||
                           (bound == best_distance && best_distance <= limit && next.first_below < best_word);
            if (!may_win) continue;
            fill_row(depth + 1, next.letter, previous);
            int distance = rows[(depth + 1) * width + width - 1];
            if (next.word != -1 && distance > 0 && distance <= limit &&
                (distance < best_distance || (distance == best_distance && next.word < best_word))) {
                best_distance = distance;
                best_word = next.word;
            }
            walk(tree, child, depth + 1, next.letter);
        }
    }

    int found() const { return best_distance <= limit ? best_word : -1; }

private:
    int row_minimum(std::size_t depth) const
    {
        const int* row = &rows[depth * width];
        return *std::min_element(row, row + width);
    }

    // Row `depth` of the table: the distances from the path's first `depth` letters, the last
    // of which is `letter` and the one before it `previous`, to each beginning of `typed`.
    void fill_row(std::size_t depth, char letter, char previous)
    {
        if (rows.size() < (depth + 1) * width) rows.resize((depth + 1) * width);
        int* row = &rows[depth * width];
        const int* above = row - width;
        row[0] = static_cast<int>(depth);
        for (std::size_t j = 1; j < width; j++) {
            int cost = typed[j - 1] == letter ? 0 : 1;
            int value = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + cost});
            if (depth > 1 && j > 1 && typed[j - 1] == previous && typed[j - 2] == letter)
                value = std::min(value, (above - width)[j - 2] + 1);
            row[j] = value;
        }
    }

    const std::string& typed;
    const std::size_t width;                  // cells of a row: one more than typed's letters
    std::vector<int> rows;                    // row d of the table at rows[d * width]
    int best_distance;                        // of the best word so far; limit + 1 for none
    int best_word = -1;                       // its index in the list
    const int limit;                          // the greatest distance suggested
};

}  // namespace

std::string word_list::nearest(const std::string& typed) const
{
    const int allowed = typed.size() <= 4 ? 1 : typed.size() <= 8 ? 2 : 3;
    const int limit = std::min(allowed, static_cast<int>(typed.size()) - 1);
    if (limit < 1 || names.empty()) return "";
    if (tree.empty()) build_tree();
    tree_search search(typed, limit);
    search.walk(tree, 0, 0, '\0');
    int found = search.found();
    return found == -1 ? "" : names[slot(found)];
}

std::string nearest(const std::string& typed, const word_list& candidates)
{
    return candidates.nearest(typed);
}

std::string did_you_mean(const std::string& typed, const word_list& candidates)
{
    return did_you_mean_text(nearest(typed, candidates));
}

std::string did_you_mean_text(const std::string& found)
{
    return found.empty() ? "" : " (did you mean \"" + found + "\"?)";
}

const word_list& attribute_names()
{
    static const word_list names = names_of(world::attribute_list());
    return names;
}

const word_list& direction_names()
{
    static const word_list names = names_of(world::direction_list());
    return names;
}

const word_list& element_names()
{
    static const word_list names = names_of(world::element_list());
    return names;
}

const word_list& keyword_names()
{
    static const word_list names = names_of(loader::keyword_list());
    return names;
}

const word_list& fixed_value_words()
{
    static const word_list names = names_of(world::fixed_word_list());
    return names;
}

const word_list& reference_words()
{
    static const word_list names = names_of(world::object_word_list());
    return names;
}

const word_list& scope_words()
{
    static const word_list names = [] {
        std::vector<std::string> found;
        for (const world::named_value& entry : world::fixed_word_list())
            if (entry.value == static_cast<std::int32_t>(world::fixed_word::scope_word)) found.emplace_back(entry.name);
        return word_list(std::move(found));
    }();
    return names;
}

const word_list& macro_names()
{
    static const word_list names = names_of(text::macro_list());
    return names;
}

}  // namespace check
