// nouns.cpp: noun phrases and pronouns resolved to objects, with the numbered question.
#include "parser/nouns.h"

#include <cstdio>
#include <utility>
#include <vector>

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

bool has_name(const world::object_type* record, const char* typed)
{
    for (const world::name_type* name = record->names; name; name = name->next)
        if (words_match(typed, name->name)) return true;
    return false;
}

int name_count(const world::object_type* record)
{
    int count = 0;
    for (const world::name_type* name = record->names; name; name = name->next) count++;
    return count;
}

bool in_stop_list(const world::grammar_type* first, const char* typed)
{
    for (const world::grammar_type* node = first; node; node = node->next_sibling)
        if (words_match(typed, node->text)) return true;
    return false;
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

// A number for each object, indexed by object number; entry 0 stands for no object and is 0.
class per_object {
public:
    // One entry for every object, each `value`.
    void assign(int value)
    {
        entries.assign(static_cast<std::size_t>(world::objects) + 1, value);
        entries[0] = 0;
    }

    int& operator[](int number) { return entries[static_cast<std::size_t>(number)]; }
    int operator[](int number) const { return entries[static_cast<std::size_t>(number)]; }

private:
    std::vector<int> entries;
};

// The words from wp on, matched against the names of every object. On return `named` holds,
// for each object number, 0 when the object lacks one of the words read, else 1 plus the
// number of words read; wp is on the phrase's last word. Returns false when the first word is
// one that the grammar's alternatives expect instead (wp is then unchanged).
bool collect_phrase(const world::grammar_type* node, per_object& named)
{
    named.assign(1);
    int matched = 0;
    object_name[0] = '\0';
    const world::grammar_type* stop_list = node;
    // Every word must be a name of each remaining candidate.
    while (word[wp] != nullptr) {
        if (in_stop_list(stop_list, word[wp])) {
            if (matched == 0) return false;  // the word belongs to another alternative
            break;
        }
        if (object_name[0] != '\0') world::append_field(object_name, " ");
        world::append_field(object_name, word[wp]);
        bool any = false;
        for (int number = 1; number <= world::objects; number++) {
            if (named[number] == 0) continue;
            if (has_name(world::object[number], word[wp])) {
                if (named[number] == 1) matched++;
                named[number]++;
                any = true;
            } else {
                if (named[number] > 1) matched--;
                named[number] = 0;
            }
        }
        if (!any) break;
        stop_list = node->first_child;
        wp++;
    }
    wp--;
    return true;
}

int candidates_in(const per_object& entries)
{
    int count = 0;
    for (int number = 1; number <= world::objects; number++)
        if (entries[number] != 0) count++;
    return count;
}

// Turn the words named (from collect_phrase) into coverage: the share, in percent, of each
// object's names that the phrase used. An object that is not present drops out unless the
// position is "*anywhere". Returns the number of objects scored.
int score_coverage(per_object& coverage, bool anywhere)
{
    int scored = 0;
    for (int number = 1; number <= world::objects; number++) {
        if (coverage[number] == 0) continue;
        if (!anywhere && !world::scope(number, "*present")) {
            coverage[number] = 0;
            continue;
        }
        coverage[number] = (coverage[number] - 1) * 100 / name_count(world::object[number]);
        scored++;
    }
    return scored;
}

// Keep only the objects of the highest coverage.
void keep_best(per_object& coverage)
{
    int best = 0;
    for (int number = 1; number <= world::objects; number++)
        if (coverage[number] > best) best = coverage[number];
    for (int number = 1; number <= world::objects; number++)
        if (coverage[number] != 0 && coverage[number] < best) coverage[number] = 0;
}

// The objects still covered that are in the scope of `scope_word`, in number order. `fallback`
// becomes the last covered object that is present, the answer when none is in that scope.
std::vector<std::int32_t> in_position_scope(const per_object& coverage, const char* scope_word,
                                            std::int32_t& fallback)
{
    std::vector<std::int32_t> candidates;
    fallback = 0;
    for (int number = 1; number <= world::objects; number++) {
        if (coverage[number] == 0) continue;
        if (world::scope(number, "*present")) fallback = number;
        if (world::scope(number, scope_word)) candidates.push_back(number);
    }
    return candidates;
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
    per_object named;
    if (!collect_phrase(node, named)) return 0;
    if (candidates_in(named) == 0) return nothing_found(start);

    // Narrow by presence, then by how much of each object's names the phrase covers.
    per_object coverage = std::move(named);
    if (score_coverage(coverage, world::is(node->text, "*anywhere")) > 1) keep_best(coverage);

    std::int32_t fallback = 0;
    const std::vector<std::int32_t> candidates = in_position_scope(coverage, node->text, fallback);
    if (candidates.empty()) return fallback == 0 ? nothing_found(start) : resolved(fallback);
    if (candidates.size() == 1) return resolved(candidates.front());
    return ask(candidates);
}

}  // namespace parser
