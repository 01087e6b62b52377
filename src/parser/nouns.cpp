// nouns.cpp: noun phrases and pronouns resolved to objects, with the numbered question.
#include "parser/nouns.h"

#include <cstdio>
#include <string_view>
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
    if (!animate) parser::it = number;
    if (world::has_attribute(number, world::PLURAL)) parser::them = number;
    if (animate && world::has_attribute(number, world::FEMALE)) parser::her = number;
    if (animate && !world::has_attribute(number, world::FEMALE)) parser::him = number;
}

// A pronoun's object, 0 with custom_error set when it refers to nothing, or -1 when the
// word is no pronoun.
std::int32_t pronoun(const char* typed)
{
    static const char* const personal[] = {"it", "them", "him", "her"};
    const std::int32_t referents[] = {parser::it, parser::them, parser::him, parser::her};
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
        parser::custom_error = 1;
        return 0;
    }
    return -1;
}

// Ask the player to choose among the remaining candidates.
std::int32_t ask(const std::vector<int>& count)
{
    text::write_text("Are you referring to:^");
    std::int32_t choice[max_choices + 1] = {};
    int listed = 0;
    for (int number = 1; number <= world::objects; number++) {
        if (count[number] == 0) continue;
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
    if (!text::read_keyboard_line(reply, sizeof reply) || reply[0] == '\n' || reply[0] == '\0') {
        parser::custom_error = 1;
        return 0;
    }
    int selected = reply[0] >= '0' && reply[0] <= '9' ? reply[0] - '0' : 0;
    if (selected >= 1 && selected <= listed) {
        text::write_text("^");
        return choice[selected];
    }
    text::write_text("Invalid selection.^");
    parser::custom_error = 1;
    return 0;
}

}  // namespace

void no_it()
{
    text::write_text("You must have referred to an appropriate noun previously to use the word ~");
    text::write_text(word[wp]);
    text::write_text("~.^");
    parser::custom_error = 1;
}

std::int32_t noun_resolve(world::grammar_type* node)
{
    std::int32_t referent = pronoun(word[wp]);
    if (referent != -1) return referent;

    const int start = wp;
    std::vector<int> count(static_cast<std::size_t>(world::objects) + 1, 1);
    count[0] = 0;
    int matched = 0;
    parser::object_name[0] = '\0';
    const world::grammar_type* stop_list = node;

    // Collect the phrase: every word must be a name of each remaining candidate.
    while (word[wp] != nullptr) {
        if (in_stop_list(stop_list, word[wp])) {
            if (matched == 0) return 0;  // the word belongs to another alternative
            break;
        }
        if (parser::object_name[0] != '\0') world::append_field(parser::object_name, " ");
        world::append_field(parser::object_name, word[wp]);
        bool any = false;
        for (int number = 1; number <= world::objects; number++) {
            if (count[number] == 0) continue;
            if (has_name(world::object[number], word[wp])) {
                if (count[number] == 1) matched++;
                count[number]++;
                any = true;
            } else {
                if (count[number] > 1) matched--;
                count[number] = 0;
            }
        }
        if (any) stop_list = node->first_child;
        if (!any) break;
        wp++;
    }
    wp--;

    auto fail = [&]() {
        parser::object_expected = 1;
        wp = start;
        return 0;
    };
    int remaining = 0;
    for (int number = 1; number <= world::objects; number++)
        if (count[number] != 0) remaining++;
    if (remaining == 0) return fail();

    // Narrow by presence, then by how much of each object's names the phrase covers.
    const bool anywhere = std::string_view(node->text) == "*anywhere";
    int best = 0;
    remaining = 0;
    for (int number = 1; number <= world::objects; number++) {
        if (count[number] == 0) continue;
        if (!anywhere && !world::scope(number, "*present")) {
            count[number] = 0;
            continue;
        }
        count[number] = (count[number] - 1) * 100 / name_count(world::object[number]);
        if (count[number] > best) best = count[number];
        remaining++;
    }
    if (remaining > 1) {
        for (int number = 1; number <= world::objects; number++)
            if (count[number] != 0 && count[number] < best) count[number] = 0;
    }
    std::int32_t fallback = 0;
    remaining = 0;
    for (int number = 1; number <= world::objects; number++) {
        if (count[number] == 0) continue;
        if (world::scope(number, "*present")) fallback = number;
        if (!world::scope(number, node->text)) count[number] = 0;
        else remaining++;
    }
    if (remaining == 0) {
        if (fallback == 0) return fail();
        set_pronouns(fallback);
        return fallback;
    }
    if (remaining == 1) {
        for (int number = 1; number <= world::objects; number++) {
            if (count[number] != 0) {
                set_pronouns(number);
                return number;
            }
        }
    }
    return ask(count);
}

}  // namespace parser
