// grammar.cpp: walking the grammar tree word by word and naming the action's functions.
#include "parser/grammar.h"

#include <cstring>
#include <string>

#include "interpreter/engine.h"
#include "parser/dictionary.h"
#include "parser/nouns.h"
#include "parser/scope.h"
#include "parser/tokenizer.h"
#include "text/messages.h"
#include "text/writer.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/order.h"
#include "world/world.h"

namespace parser {

char after_function[world::command_capacity + 1];

namespace {

using name_buffer = char[world::command_capacity + 1];

// In the order of `action_function`, so that each is its entry's index.
constexpr action_function_type action_functions[] = {
    {action_function::before, "+before_"},
    {action_function::general, "+"},
    {action_function::after, "+after_"},
    {action_function::fallback, "+default_"},
};

static_assert(world::in_enumeration_order(action_functions, &action_function_type::which,
                                          action_function::fallback),
              "one prefix for every action function, in their order");

const char* label_of(std::int32_t number)
{
    world::object_type* record = world::object_at(number);
    return record ? record->label : "";
}

// Try `node` on the word at wp. Returns 1 when it accepts, 0 when it does not, and -1
// when the command has ended (a scope failure already explained).
int try_node(world::grammar_type* node, int& next_noun)
{
    const char* typed = word[wp];
    if (std::strcmp(node->text(), "$text") == 0) {
        world::copy_field(world::textString, typed);
        return 1;
    }
    if (std::strcmp(node->text(), "$integer") == 0 && values::validate(typed)) {
        world::integer = values::read_integer(typed);
        return 1;
    }
    if (words_match(typed, node->text())) return 1;
    if (node->text()[0] != '*') return 0;
    std::int32_t found = noun_resolve(node);
    if (found == 0) return 0;
    // A statement with a fifth object position has no cell for it; the object is still checked.
    if (next_noun < world::noun_cells) world::noun[next_noun++] = found;
    if (!position(found, node->text())) {
        world::builtin(world::TIME) = 0;
        return -1;
    }
    return 1;
}

// The alternative at `head` that accepts the word at wp, as trying `head` and then each
// sibling in turn finds it; null when the command has ended (explained or diagnosed). Only
// the special alternatives accept a word other than their own, so only those before the first
// alternative of the typed word's own are tried first.
world::grammar_type* accept_word(world::grammar_type* head, int& next_noun)
{
    const char* typed = word[wp];
    world::grammar_type* matching = first_matching(head, typed, entry_of(typed));
    // With custom_error already set, the first alternative that does not accept ends it.
    if (custom_error && matching != head && !is_special(head)) {
        world::builtin(world::TIME) = 0;
        return nullptr;
    }
    for (world::grammar_type* candidate = first_special(head);
         candidate && (matching == nullptr || candidate->place < matching->place);
         candidate = candidate->next_special) {
        int verdict = try_node(candidate, next_noun);
        if (verdict == 1) return candidate;
        if (verdict == -1) return nullptr;
        if (custom_error) {
            world::builtin(world::TIME) = 0;
            return nullptr;
        }
    }
    if (matching == nullptr) {
        diagnose();
        return nullptr;
    }
    // Its word matches, so it accepts; trying it fills "$text" and "$integer".
    try_node(matching, next_noun);
    return matching;
}

// Walk the tree; returns the node at which the words ran out, or null when the command ended.
world::grammar_type* match_words()
{
    world::grammar_type* node = world::grammar_table;
    int next_noun = 0;
    while (word[wp] != nullptr) {
        object_expected = 0;
        world::grammar_type* accepted = accept_word(node, next_noun);
        if (accepted == nullptr) return nullptr;
        if (accepted->first_child == nullptr) {
            text::write_text("^ERROR: Incomplete grammar statement.^");
            return nullptr;
        }
        node = accepted->first_child;
        wp++;
    }
    return node;
}

// A name built whole, never cut: with long labels it can outgrow the name buffers.
std::string join(const char* first, const char* second = "", const char* third = "",
                 const char* fourth = "", const char* fifth = "")
{
    std::string name = first;
    name.append(second).append(third).append(fourth).append(fifth);
    return name;
}

// Keep `name` in one of the name buffers. A name that does not fit is kept as the empty
// name, which no declared function has: a cut copy could be the name of another function.
void keep(name_buffer& buffer, const std::string& name)
{
    world::copy_field(buffer, name.size() <= world::command_capacity ? name.c_str() : "");
}

void run_action(const char* action)
{
    // Every name is built before the first function runs: running one reuses the line
    // buffer that the command's words live in, and may change the nouns. The names are
    // run whole, so one longer than any declared function name finds no function.
    const std::int32_t first = world::noun[0];
    const std::int32_t second = world::noun[1];
    std::string specific;
    std::string override_name;
    if (first == 0) {
        const char* location = label_of(world::player_location());
        specific = join(action, "_", location);
        override_name = join(action, override_joint, location);
    } else if (second == 0) {
        specific = join(action, "_", label_of(first));
        override_name = join(action, override_joint, label_of(first));
    } else {
        specific = join(action, "_", label_of(second), "_", label_of(first));
        override_name = join(action, "_", label_of(second), override_joint, label_of(first));
    }
    const std::string general = action_function_name(action_function::general, action);
    const std::string before = action_function_name(action_function::before, action);
    keep(world::override, join(action, "_"));
    keep(after_function, action_function_name(action_function::after, action));
    keep(world::default_function, action_function_name(action_function::fallback, action));
    keep(world::function_name, specific);

    if (interpreter::execute(before.c_str()) == 1) return;
    if (interpreter::execute(specific.c_str()) != 1) {
        keep(world::override, override_name);
        keep(world::function_name, general);
        if (interpreter::execute(general.c_str()) != 1) text::unkfunrun(general.c_str());
    }
    // The after function is the one in the buffer now, like `override`: a "proxy" in one of
    // the functions above matched a command of its own, which rebuilt the buffers, so it is
    // the after function of the last command matched that runs here.
    interpreter::execute(after_function);
}

}  // namespace

std::span<const action_function_type> action_function_list()
{
    return action_functions;
}

std::string action_function_name(action_function which, const std::string& action)
{
    return action_functions[static_cast<std::size_t>(which)].prefix + action;
}

void parser()
{
    world::noun[0] = 0;
    world::noun[1] = 0;
    if (world::grammar_table == nullptr) {
        diagnose();
        return;
    }
    world::grammar_type* node = match_words();
    if (node == nullptr) return;
    const world::grammar_type* action_node = first_action(node);
    if (action_node == nullptr) {
        diagnose();
        return;
    }
    char action[world::name_capacity + 1];
    world::copy_field(action, action_node->text() + 1);
    run_action(action);
}

void diagnose()
{
    if (custom_error) {
        // the noun resolver has explained already
    } else if (word[wp] == nullptr) {
        text::write_text("The sentence you typed was incomplete.^");
    } else if (object_expected && wp != 0) {
        text::write_text("You can not see any such things as ~");
        text::write_text(object_name);
        text::write_text("~.^");
    } else {
        text::write_text("You can't use the word ~");
        text::write_text(word[wp]);
        text::write_text("~ in that context.^");
    }
    world::builtin(world::TIME) = 0;
}

}  // namespace parser
