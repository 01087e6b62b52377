// dictionary.cpp: the index of the player's vocabulary, built from the game's lists after a
// load, which makes every comparison of a typed word one lookup of its significant part.
#include "parser/dictionary.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "parser/tokenizer.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/pools.h"
#include "world/settings.h"

namespace parser {

namespace {

// The first and the last place at which a long run of alternatives holds a word, by run and
// entry.
class matching_table {
public:
    struct slot_type {
        std::uint64_t key = 0;                 // run and entry number, plus one; 0: free
        world::grammar_type* first = nullptr;  // the first node of the word in the run
        std::int32_t last = 0;                 // the place of the last one
    };

    // Room for `count` pairs without growing.
    void reset(std::size_t count)
    {
        std::size_t size = 16;
        while (size < 2 * count) size *= 2;
        slots.assign(size, slot_type{});
    }

    // Note that the run holds the entry's word at `node` (nodes come in the run's order).
    void note(int run, int entry, world::grammar_type* node)
    {
        slot_type& slot = slots[find(key_of(run, entry))];
        if (slot.key == 0) slot = {key_of(run, entry), node, node->place};
        else slot.last = node->place;
    }

    // Where the run holds the entry's word, or null.
    const slot_type* places(int run, int entry) const
    {
        if (slots.empty()) return nullptr;
        const slot_type& slot = slots[find(key_of(run, entry))];
        return slot.key == 0 ? nullptr : &slot;
    }

private:
    static std::uint64_t key_of(int run, int entry)
    {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(run)) << 32 |
                static_cast<std::uint32_t>(entry)) + 1;
    }

    // The index of the slot that holds `key`, or of the free slot where it would go.
    std::size_t find(std::uint64_t key) const
    {
        const std::size_t mask = slots.size() - 1;
        const std::uint64_t mixed = key * 0x9e3779b97f4a7c15u;
        for (std::size_t index = static_cast<std::size_t>(mixed >> 32) & mask;; index = (index + 1) & mask)
            if (slots[index].key == key || slots[index].key == 0) return index;
    }

    std::vector<slot_type> slots;              // a power of two of them, at most half in use;
                                               // none before the first reset
};

// A run of more alternatives than this has its words indexed; a shorter one is walked.
constexpr std::size_t walked_run = 8;

/* Built by index_words and index_objects from the game's lists; nothing else changes them.
   The pools keep their elements in place and take no memory while empty: nothing may be
   allocated before the out-of-memory handler is in place. */
world::text_pool parts;                        // the significant parts the entries stand for
world::record_pool<entry_type> entries;        // one per significant part, never moved
world::word_table<entry_type*> by_part;        // entries by significant part
std::vector<const world::grammar_type*> long_run_actions;  // each long run's first action word
matching_table matches;                        // where each long run holds each entry's word
std::vector<std::int32_t> named_objects;       // the objects of every entry, entry after entry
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
    const char* kept = parts.keep(part);
    entry_type& entry = entries.emplace_back();
    entry.number = static_cast<int>(entries.size()) - 1;
    bool added;
    by_part.enter(kept, added) = &entry;
    return entry;
}

// Give every node of the tree below `root` its place, its next special alternative and its
// run. Returns the nodes of the long runs.
std::vector<world::grammar_type*> number_runs(world::grammar_type* root)
{
    std::vector<world::grammar_type*> heads{root};
    std::vector<world::grammar_type*> run;
    std::vector<world::grammar_type*> long_nodes;
    while (!heads.empty()) {
        run.clear();
        for (world::grammar_type* node = heads.back(); node; node = node->next_sibling) run.push_back(node);
        heads.pop_back();
        const bool indexed = run.size() > walked_run;
        world::grammar_type* next_special = nullptr;
        const world::grammar_type* action = nullptr;
        for (std::size_t place = run.size(); place-- > 0;) {
            world::grammar_type* node = run[place];
            node->place = static_cast<std::int32_t>(place);
            node->next_special = next_special;
            node->run = indexed ? static_cast<std::int32_t>(long_run_actions.size()) : -1;
            if (is_special(node)) next_special = node;
            if (node->text()[0] == '>') action = node;
            if (node->first_child) heads.push_back(node->first_child);
        }
        if (!indexed) continue;
        long_run_actions.push_back(action);
        long_nodes.insert(long_nodes.end(), run.begin(), run.end());
    }
    return long_nodes;
}

// Index the words of the long runs' nodes, as number_runs gave them.
void index_long_runs(const std::vector<world::grammar_type*>& long_nodes)
{
    matches.reset(long_nodes.size());
    for (world::grammar_type* node : long_nodes) matches.note(node->run, enter(node->text()).number, node);
}

// The first of `node` and its following siblings whose word matches `typed`, found by walking
// them (a short run); null when none does.
template <typename Node>
Node* walked_matching(Node* node, const char* typed)
{
    for (; node; node = node->next_sibling)
        if (words_match(typed, node->text())) return node;
    return nullptr;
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
    long_run_actions.clear();
    named_objects.clear();
    // Sized for the filtered words, the synonyms, the words of the grammar's long runs and the
    // object names at once.
    const std::vector<world::grammar_type*> long_nodes =
        world::grammar_table ? number_runs(world::grammar_table) : std::vector<world::grammar_type*>{};
    std::size_t words =
        long_nodes.size() + world::length_of(world::filter_table) + world::length_of(world::synonym_table);
    for (int number = 1; number <= world::objects; number++)
        if (world::object[number]) words += world::length_of(world::object[number]->names);
    by_part.reserve(words);
    for (const world::filter_type* filter = world::filter_table; filter; filter = filter->next)
        enter(filter->text).filtered = true;
    for (world::synonym_type* synonym = world::synonym_table; synonym; synonym = synonym->next) {
        entry_type& entry = enter(synonym->alias);
        if (entry.synonym == nullptr) entry.synonym = synonym;
    }
    index_long_runs(long_nodes);
    words_built = true;
}

void index_objects()
{
    // Each entry and object once, in object order; then grouped by entry in that order.
    std::vector<std::pair<std::size_t, std::int32_t>> named;
    std::vector<std::int32_t> last_object;
    for (std::int32_t number = 1; number <= world::objects; number++) {
        if (world::object[number] == nullptr) continue;
        for (const world::name_type* name = world::object[number]->names; name; name = name->next) {
            auto index = static_cast<std::size_t>(enter(name->name).number);
            if (index >= last_object.size()) last_object.resize(entries.size(), 0);
            if (last_object[index] == number) continue;
            last_object[index] = number;
            named.emplace_back(index, number);
        }
    }
    std::vector<std::size_t> start(entries.size() + 1, 0);
    for (const auto& pair : named) start[pair.first + 1]++;
    for (std::size_t index = 0; index < entries.size(); index++) start[index + 1] += start[index];
    named_objects.assign(named.size(), 0);
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const auto& [index, number] : named) named_objects[next[index]++] = number;
    for (std::size_t index = 0; index < entries.size(); index++)
        entries[index].objects = {named_objects.data() + start[index], start[index + 1] - start[index]};
}

const entry_type* entry_of(const char* typed)
{
    ensure_built();
    entry_type* const* found = by_part.find(significant_part(typed));
    return found ? *found : nullptr;
}

world::grammar_type* first_matching(world::grammar_type* head, const char* typed, const entry_type* entry)
{
    ensure_built();
    if (head->run == -1) return walked_matching(head, typed);
    const auto* found = entry ? matches.places(head->run, entry->number) : nullptr;
    return found ? found->first : nullptr;
}

bool matches_from(const world::grammar_type* node, const char* typed, const entry_type* entry)
{
    if (node == nullptr) return false;
    ensure_built();
    if (node->run == -1) return walked_matching(node, typed) != nullptr;
    const auto* found = entry ? matches.places(node->run, entry->number) : nullptr;
    return found && found->last >= node->place;
}

const world::grammar_type* first_action(const world::grammar_type* head)
{
    ensure_built();
    if (head->run != -1) return long_run_actions[static_cast<std::size_t>(head->run)];
    for (; head; head = head->next_sibling)
        if (head->text()[0] == '>') return head;
    return nullptr;
}

bool is_special(const world::grammar_type* node)
{
    return node->text()[0] == '*' ||
           (node->text()[0] == '$' && (world::is(node->text(), "$text") || world::is(node->text(), "$integer")));
}

world::grammar_type* first_special(world::grammar_type* node)
{
    ensure_built();
    return is_special(node) ? node : node->next_special;
}

}  // namespace parser
