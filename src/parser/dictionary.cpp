// dictionary.cpp: the index of the player's vocabulary, built from the game's lists after a
// load, which makes every comparison of a typed word one lookup of its significant part.
#include "parser/dictionary.h"

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "world/fields.h"
#include "world/keywords.h"
#include "world/settings.h"

namespace parser {

namespace {

// Where a grammar node stands: which run of alternatives, and its place in that run.
struct node_place {
    int alternatives;
    int place;
};

// The first and the last place at which a run of alternatives holds a word.
struct matching_places {
    int first;
    int last;
};

/* Built by index_words and index_objects from the game's lists; nothing else changes them. */
std::deque<std::string> parts;                 // the significant parts the entries stand for
std::deque<entry_type> entries;                // one per significant part, never moved
world::word_table<entry_type*> by_part;        // entries by significant part
std::deque<alternatives_type> runs;            // the alternatives of every place of the grammar
std::unordered_map<const world::grammar_type*, node_place> places;  // every node's place
std::unordered_map<std::uint64_t, matching_places> matches;  // by run and entry number

bool words_built = false;                      // index_words has run

// The significant part of `word` under the current significance.
std::string_view significant_part(const char* word)
{
    std::int32_t significance = world::settings.significance;
    if (significance < 0) return word;
    std::size_t needed = static_cast<std::size_t>(significance);
    std::size_t length = strnlen(word, needed);
    return length == needed ? std::string_view(word, needed) : std::string_view(word);
}

// The entry of `word`'s significant part, made when new.
entry_type& enter(const char* word)
{
    std::string_view part = significant_part(word);
    if (entry_type* const* found = by_part.find(part)) return **found;
    const char* kept = parts.emplace_back(part).c_str();
    entry_type& entry = entries.emplace_back();
    entry.number = static_cast<int>(entries.size()) - 1;
    bool added;
    by_part.enter(kept, added) = &entry;
    return entry;
}

std::uint64_t run_and_entry(int run, int entry)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(run)) << 32 |
           static_cast<std::uint32_t>(entry);
}

bool is_special(const world::grammar_type* node)
{
    return node->text[0] == '*' || world::is(node->text, "$text") || world::is(node->text, "$integer");
}

// Index the run of alternatives that begins at `head`, then the runs below each of them.
void index_run(world::grammar_type* head)
{
    std::vector<world::grammar_type*> pending{head};
    while (!pending.empty()) {
        world::grammar_type* first = pending.back();
        pending.pop_back();
        const int run = static_cast<int>(runs.size());
        alternatives_type& alternatives = runs.emplace_back();
        alternatives.run = run;
        for (world::grammar_type* node = first; node; node = node->next_sibling) {
            const int place = static_cast<int>(alternatives.nodes.size());
            alternatives.nodes.push_back(node);
            if (is_special(node)) alternatives.special.push_back(place);
            if (alternatives.action == -1 && node->text[0] == '>') alternatives.action = place;
            places[node] = {run, place};
            auto [found, added] = matches.try_emplace(run_and_entry(run, enter(node->text).number),
                                                      matching_places{place, place});
            if (!added) found->second.last = place;
            if (node->first_child) pending.push_back(node->first_child);
        }
    }
}

// A lookup before any load (a test's own lists) indexes what there is.
void ensure_built()
{
    if (words_built) return;
    index_words();
    index_objects();
}

}  // namespace

void index_words()
{
    parts.clear();
    entries.clear();
    by_part.clear();
    runs.clear();
    places.clear();
    matches.clear();
    for (const world::filter_type* filter = world::filter_table; filter; filter = filter->next)
        enter(filter->text).filtered = true;
    for (world::synonym_type* synonym = world::synonym_table; synonym; synonym = synonym->next) {
        entry_type& entry = enter(synonym->alias);
        if (entry.synonym == nullptr) entry.synonym = synonym;
    }
    if (world::grammar_table) index_run(world::grammar_table);
    words_built = true;
}

void index_objects()
{
    for (entry_type& entry : entries) entry.objects.clear();
    for (int number = 1; number <= world::objects; number++) {
        if (world::object[number] == nullptr) continue;
        for (const world::name_type* name = world::object[number]->names; name; name = name->next) {
            std::vector<std::int32_t>& named = enter(name->name).objects;
            if (named.empty() || named.back() != number) named.push_back(number);
        }
    }
}

const entry_type* entry_of(const char* typed)
{
    ensure_built();
    entry_type* const* found = by_part.find(significant_part(typed));
    return found ? *found : nullptr;
}

const alternatives_type& alternatives_at(const world::grammar_type* head)
{
    ensure_built();
    return runs[static_cast<std::size_t>(places.at(head).alternatives)];
}

int first_matching(const alternatives_type& alternatives, const entry_type* entry)
{
    const int none = static_cast<int>(alternatives.nodes.size());
    if (entry == nullptr) return none;
    auto found = matches.find(run_and_entry(alternatives.run, entry->number));
    return found == matches.end() ? none : found->second.first;
}

bool matches_from(const world::grammar_type* node, const entry_type* entry)
{
    if (node == nullptr || entry == nullptr) return false;
    const node_place& at = places.at(node);
    auto found = matches.find(run_and_entry(at.alternatives, entry->number));
    return found != matches.end() && found->second.last >= at.place;
}

}  // namespace parser
