// grammar.cpp: walking the grammar tree word by word and naming the action's functions.
#include "parser/grammar.h"

#include <cstring>

#include "interpreter/engine.h"
#include "interpreter/errors.h"
#include "parser/nouns.h"
#include "parser/scope.h"
#include "parser/tokenizer.h"
#include "text/writer.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/world.h"

namespace parser {

namespace {

using name_buffer = char[world::command_capacity + 1];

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
    if (std::strcmp(node->text, "$text") == 0) {
        world::copy_field(world::textString, typed);
        return 1;
    }
    if (std::strcmp(node->text, "$integer") == 0 && values::validate(typed)) {
        world::integer = values::read_integer(typed);
        return 1;
    }
    if (words_match(typed, node->text)) return 1;
    if (node->text[0] != '*') return 0;
    std::int32_t found = noun_resolve(node);
    if (found == 0) return 0;
    // A statement with a fifth object position has no cell for it; the object is still checked.
    if (next_noun < 4) world::noun[next_noun++] = found;
    if (!position(found, node->text)) {
        world::builtin(world::TIME) = 0;
        return -1;
    }
    return 1;
}

// Walk the tree; returns the node at which the words ran out, or null when the command ended.
world::grammar_type* match_words()
{
    world::grammar_type* node = world::grammar_table;
    int next_noun = 0;
    while (word[wp] != nullptr) {
        world::object_expected = 0;
        world::grammar_type* candidate = node;
        for (;;) {
            int verdict = try_node(candidate, next_noun);
            if (verdict == -1) return nullptr;
            if (verdict == 1) break;
            if (world::custom_error) {
                world::builtin(world::TIME) = 0;
                return nullptr;
            }
            if (candidate->next_sibling == nullptr) {
                diagnose();
                return nullptr;
            }
            candidate = candidate->next_sibling;
        }
        if (candidate->first_child == nullptr) {
            text::write_text("^ERROR: Incomplete grammar statement.^");
            return nullptr;
        }
        node = candidate->first_child;
        wp++;
    }
    return node;
}

void join(name_buffer& name, const char* first, const char* second = "", const char* third = "",
          const char* fourth = "", const char* fifth = "")
{
    world::copy_field(name, first);
    world::append_field(name, second);
    world::append_field(name, third);
    world::append_field(name, fourth);
    world::append_field(name, fifth);
}

void run_action(const char* action)
{
    // Every name is built before the first function runs: running one reuses the line
    // buffer that the command's words live in, and may change the nouns.
    name_buffer specific;
    name_buffer override_name;
    name_buffer general;
    const std::int32_t first = world::noun[0];
    const std::int32_t second = world::noun[1];
    join(world::override, action, "_");
    join(world::before_function, "+before_", action);
    join(world::after_function, "+after_", action);
    join(world::default_function, "+default_", action);
    if (first == 0) {
        const char* location = label_of(world::player_location());
        join(specific, action, "_", location);
        join(override_name, action, "_override_", location);
    } else if (second == 0) {
        join(specific, action, "_", label_of(first));
        join(override_name, action, "_override_", label_of(first));
    } else {
        join(specific, action, "_", label_of(second), "_", label_of(first));
        join(override_name, action, "_", label_of(second), "_override_", label_of(first));
    }
    join(general, "+", action);
    join(world::function_name, action, "_");

    if (interpreter::execute(world::before_function) == 1) return;
    if (interpreter::execute(specific) != 1) {
        world::copy_field(world::override, override_name);
        if (interpreter::execute(general) != 1) interpreter::unkfunrun(general);
    }
    interpreter::execute(world::after_function);
}

}  // namespace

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
    for (; node; node = node->next_sibling) {
        if (node->text[0] == '>') {
            char action[world::name_capacity + 1];
            world::copy_field(action, node->text + 1);
            run_action(action);
            return;
        }
    }
    diagnose();
}

void diagnose()
{
    if (world::custom_error) {
        // the noun resolver has explained already
    } else if (word[wp] == nullptr) {
        text::write_text("The sentence you typed was incomplete.^");
    } else if (world::object_expected && wp != 0) {
        text::write_text("You can not see any such things as ~");
        text::write_text(world::object_name);
        text::write_text("~.^");
    } else {
        text::write_text("You can't use the word ~");
        text::write_text(word[wp]);
        text::write_text("~ in that context.^");
    }
    world::builtin(world::TIME) = 0;
}

}  // namespace parser
