// nouns.cpp: noun phrases and pronouns resolved to objects, with the numbered question.
#include "parser/nouns.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

#include "parser/dictionary.h"
#include "parser/tokenizer.h"
#include "text/console.h"
#include "text/sentences.h"
#include "text/writer.h"
#include "world/containment.h"
#include "world/fields.h"
#include "world/world.h"

namespace parser {

std::int32_t it = 0;
std::int32_t them = 0;
std::int32_t him = 0;
std::int32_t her = 0;
char object_name[world::command_capacity + 1];
int object_expected = 0;
int custom_error = 0;

namespace {

constexpr int max_choices = 9;               // entries numbered in the question; more share the 9
constexpr std::size_t choice_room = 3;       // room for the typed digit and its line feed

int name_count(const world::object_type* record)
{
    return static_cast<int>(world::length_of(record->names));
}

void set_pronouns(std::int32_t number)
{
    bool animate = world::has_attribute(number, world::ANIMATE);
    if (!animate) it = number;
    if (world::has_attribute(number, world::PLURAL)) them = number;
    if (animate && world::has_attribute(number, world::FEMALE)) her = number;
    if (animate && !world::has_attribute(number, world::FEMALE)) him = number;
}

// A pronoun's object, 0 with custom_error set when it refers to nothing, or -1 when the
// word is no pronoun.
std::int32_t pronoun(const char* typed)
{
    static const char* const personal[] = {"it", "them", "him", "her"};
    const std::int32_t referents[] = {it, them, him, her};
    for (int index = 0; index < 4; index++) {
        if (!words_match(typed, personal[index])) continue;
        if (referents[index] != 0) return referents[index];
        no_it();
        return 0;
    }
    static const char* const reflexive[] = {"itself", "themselves", "himself", "herself", "yourself"};
    for (const char* candidate : reflexive) {
        if (!words_match(typed, candidate)) continue;
        if (world::noun[0] != 0) return world::noun[0];
        text::write_text("You must have referred to a noun previously in the same sentence to use the word ~");
        text::write_text(typed);
        text::write_text("~.^");
        custom_error = 1;
        return 0;
    }
    return -1;
}

// Ask the player to choose among `candidates`, in the order given.
std::int32_t ask(const std::vector<std::int32_t>& candidates)
{
    text::write_text("Are you referring to:^");
    std::int32_t choice[max_choices + 1] = {};
    int listed = 0;
    for (std::int32_t number : candidates) {
        if (listed < max_choices) listed++;
        choice[listed] = number;
        char entry[16];
        std::snprintf(entry, sizeof entry, "  [%d] ", listed);
        text::write_text(entry);
        text::sentence_output(number, 0);
        text::write_text("^");
    }
    text::print_direct("\nType the number of the object >");
    char reply[choice_room];
    // The end of input counts as an empty reply; the turn loop then ends at its own read.
    if (!text::read_answer(reply, sizeof reply) || reply[0] == '\n' || reply[0] == '\0') {
        custom_error = 1;
        return 0;
    }
    int selected = reply[0] >= '0' && reply[0] <= '9' ? reply[0] - '0' : 0;
    if (selected >= 1 && selected <= listed) {
        text::write_text("^");
        return choice[selected];
    }
    text::write_text("Invalid selection.^");
    custom_error = 1;
    return 0;
}

// An object that the phrase names, and its score once the phrase is complete.
struct candidate_type {
    std::int32_t number;
    int score;
};

// The objects in `candidates` that are also in `named` (both in number order), kept in order.
void keep_named(std::vector<candidate_type>& candidates, std::span<const std::int32_t> named)
{
    std::size_t kept = 0;
    auto next = named.begin();
    for (const candidate_type& candidate : candidates) {
        next = std::lower_bound(next, named.end(), candidate.number);
        if (next != named.end() && *next == candidate.number) candidates[kept++] = candidate;
    }
    candidates.resize(kept);
}

// The words from wp on, matched against the names of every object. On return `candidates`
// holds, in number order, the objects that have every word read among their names, and
// `words` the number of words read; wp is on the phrase's last word. Returns false when the
// first word is one that the grammar's alternatives expect instead (wp is then unchanged).
bool collect_phrase(const world::grammar_type* node, std::vector<candidate_type>& candidates, int& words)
{
    candidates.clear();
    words = 0;
    object_name[0] = '\0';
    const world::grammar_type* stop_list = node;
    // Every word must be a name of each remaining candidate.
    while (word[wp] != nullptr) {
        const entry_type* entry = entry_of(word[wp]);
        if (matches_from(stop_list, word[wp], entry)) {
            if (words == 0) return false;  // the word belongs to another alternative
            break;
        }
        if (object_name[0] != '\0') world::append_field(object_name, " ");
        world::append_field(object_name, word[wp]);
        std::span<const std::int32_t> named;
        if (entry) named = entry->objects;
        if (words == 0) {
            for (std::int32_t number : named) candidates.push_back({number, 0});
        } else {
            keep_named(candidates, named);
        }
        if (candidates.empty()) break;
        words++;
        stop_list = node->first_child;
        wp++;
    }
    wp--;
    return true;
}

// Score the candidates of a phrase of `words` words: the share, in percent, of each object's
// names that the phrase used. An object that is not present drops out unless the position is
// "*anywhere". Returns the number of objects scored; a score of 0 (an object of more than a
// hundred names per word) leaves the object out as well, though it counts as scored.
int score_coverage(std::vector<candidate_type>& candidates, int words, bool anywhere)
{
    int scored = 0;
    std::size_t kept = 0;
    for (candidate_type candidate : candidates) {
        if (!anywhere && !world::scope(candidate.number, "*present")) continue;
        candidate.score = words * 100 / name_count(world::object[candidate.number]);
        scored++;
        if (candidate.score != 0) candidates[kept++] = candidate;
    }
    candidates.resize(kept);
    return scored;
}

// Keep only the candidates of the highest score.
void keep_best(std::vector<candidate_type>& candidates)
{
    int best = 0;
    for (const candidate_type& candidate : candidates) best = std::max(best, candidate.score);
    std::erase_if(candidates, [best](const candidate_type& candidate) { return candidate.score < best; });
}

// The candidates in the scope of `scope_word`, in number order. `fallback` becomes the last
// candidate that is present, the answer when none is in that scope.
std::vector<std::int32_t> in_position_scope(const std::vector<candidate_type>& candidates,
                                            const char* scope_word, std::int32_t& fallback)
{
    std::vector<std::int32_t> in_scope;
    fallback = 0;
    for (const candidate_type& candidate : candidates) {
        if (world::scope(candidate.number, "*present")) fallback = candidate.number;
        if (world::scope(candidate.number, scope_word)) in_scope.push_back(candidate.number);
    }
    return in_scope;
}

// No object fits: the position expected one, and the words go back to the phrase's start.
std::int32_t nothing_found(int start)
{
    object_expected = 1;
    wp = start;
    return 0;
}

// The object found; it becomes the referent of its pronouns.
std::int32_t resolved(std::int32_t number)
{
    set_pronouns(number);
    return number;
}

}  // namespace

void no_it()
{
    text::write_text("You must have referred to an appropriate noun previously to use the word ~");
    text::write_text(word[wp]);
    text::write_text("~.^");
    custom_error = 1;
}

std::int32_t noun_resolve(world::grammar_type* node)
{
    std::int32_t referent = pronoun(word[wp]);
    if (referent != -1) return referent;

    const int start = wp;
    std::vector<candidate_type> candidates;
    int words = 0;
    if (!collect_phrase(node, candidates, words)) return 0;
    if (candidates.empty()) return nothing_found(start);

    // Narrow by presence, then by how much of each object's names the phrase covers.
    if (score_coverage(candidates, words, world::is(node->text(), "*anywhere")) > 1) keep_best(candidates);

    std::int32_t fallback = 0;
    const std::vector<std::int32_t> in_scope = in_position_scope(candidates, node->text(), fallback);
    if (in_scope.empty()) return fallback == 0 ? nothing_found(start) : resolved(fallback);
    if (in_scope.size() == 1) return resolved(in_scope.front());
    return ask(in_scope);
}

}  // namespace parser
