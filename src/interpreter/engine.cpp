// engine.cpp: the line loop of a function body: block words, loops, "break" and dispatch.
#include "interpreter/engine.h"

#include <cstring>

#include "interpreter/commands.h"
#include "interpreter/conditions.h"
#include "interpreter/functions.h"
#include "interpreter/stack.h"
#include "loader/game_file.h"
#include "parser/tokenizer.h"
#ifdef __EMSCRIPTEN__
#include "text/browser.h"
#endif
#include "text/messages.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/order.h"
#include "world/world.h"

namespace interpreter {

using world::is;
std::int32_t current_level = 0;
std::int32_t execution_level = 0;
long top_of_do_loop = 0;
long top_of_loop = 0;
std::uint32_t loop_starts = 0;
void (*line_observer)(long end_offset) = nullptr;

using parser::word;

namespace {

void endif_line()
{
    current_level--;
    if (current_level < execution_level) execution_level = current_level;
}

void endall_line()
{
    current_level = 0;
    execution_level = 0;
}

void else_line()
{
    if (current_level == execution_level) execution_level--;
    else if (current_level == execution_level + 1) execution_level++;
}

void open_block(bool string_condition)
{
    current_level++;
    if (word[condition_line_words - 1] == nullptr) {
        text::noproprun();
        return;
    }
    if (string_condition ? strcondition() : condition()) execution_level++;
}

int if_line()
{
    open_block(false);
    return body_goes_on;
}

int ifstring_line()
{
    open_block(true);
    return body_goes_on;
}

int repeat_line()
{
    top_of_do_loop = loader::game_tell();
    return body_goes_on;
}

int until_line()
{
    if (word[condition_line_words - 1] == nullptr) {
        text::noproprun();
    } else if (top_of_do_loop == 0) {
        text::report("^ERROR: In function \"%s\", 'until' command without matching 'repeat' command.^");
    } else if (!condition()) {
        loader::game_seek(top_of_do_loop);
    }
    return body_goes_on;
}

int loop_line()
{
    top_of_loop = loader::game_tell();
    world::noun[world::loop_counter_cell] = 1;
    loop_starts++;
    return body_goes_on;
}

int endloop_line()
{
    if (top_of_loop == 0) {
        text::report("^ERROR: In function \"%s\", 'endloop' command without matching 'loop' command.^");
        return body_goes_on;
    }
    std::int32_t& counter = world::noun[world::loop_counter_cell];
    std::int64_t next = static_cast<std::int64_t>(counter) + 1;
    if (next > world::objects) {
        top_of_loop = 0;
        counter = 0;
    } else {
        counter = static_cast<std::int32_t>(next);
        loader::game_seek(top_of_loop);
    }
    return body_goes_on;
}

// "break": end the body with a result, or run a function and end only if it succeeds.
int break_line()
{
    if (word[1] == nullptr || is(word[1], "true")) return 1;
    if (is(word[1], "false")) return 0;
    char name[world::function_name_capacity + 1];
    world::copy_field(name, word[1]);
    pass_argument(word[2]);
    return execute_nested(name) == 1 ? 1 : body_goes_on;
}

constexpr block_word_type block_words[] = {
    {"endif", block_word_id::endif, true, false, 1},
    {"endall", block_word_id::endall, true, false, 1},
    {"else", block_word_id::else_line, true, false, 1},
    {"if", block_word_id::if_line, false, true, condition_line_words},
    {"ifstring", block_word_id::ifstring, false, true, condition_line_words},
    {"repeat", block_word_id::repeat, false, false, 1},
    {"until", block_word_id::until, false, false, condition_line_words},
    {"loop", block_word_id::loop, false, false, 1},
    {"endloop", block_word_id::endloop, false, false, 1},
    {"break", block_word_id::break_line, false, false, 1},
};

// What the first word of a line does. The block words act even on lines that are not
// performed: they move the levels; "if" and "ifstring" are counted on skipped lines too.
struct line_word_type {
    const command_type* command = nullptr;  // a command; null for a block word
    block_word_id block{};                  // the block word's, when `command` is null
    bool on_every_line = false;             // as the block word's, kept here for the test of
    bool opens_block = false;               // every line
};

// The one table of the words that begin a line, so a line's first word is looked up once.
world::word_table<line_word_type> make_line_word_index()
{
    world::word_table<line_word_type> index;
    bool added;
    for (const block_word_type& entry : block_words) {
        line_word_type& found = index.enter(entry.name, added);
        found.block = entry.id;
        found.on_every_line = entry.on_every_line;
        found.opens_block = entry.opens_block;
    }
    for (const command_type& command : command_list()) {
        line_word_type& found = index.enter(command.name, added);
        if (added) found.command = &command;
    }
    return index;
}

const line_word_type* line_word(const char* first_word)
{
    static const world::word_table<line_word_type> index = make_line_word_index();
    return index.find(first_word);
}

// Move the levels as the block word `id` does on any line.
void move_levels(block_word_id id)
{
    switch (id) {
    case block_word_id::endif: endif_line(); break;
    case block_word_id::endall: endall_line(); break;
    case block_word_id::else_line: else_line(); break;
    default: break;
    }
}

// Perform one line whose first word is not a block word of every line; returns the body's
// result when the line ends the body, else body_goes_on.
int perform_line(const line_word_type* found)
{
    if (found == nullptr || found->command != nullptr)
        return perform_command(found ? found->command : nullptr);
    switch (found->block) {
    case block_word_id::if_line: return if_line();
    case block_word_id::ifstring: return ifstring_line();
    case block_word_id::repeat: return repeat_line();
    case block_word_id::until: return until_line();
    case block_word_id::loop: return loop_line();
    case block_word_id::endloop: return endloop_line();
    case block_word_id::break_line: return break_line();
    default: return body_goes_on;
    }
}

// In the order of `hook` and of `record_function`, so that each is its entry's index.
constexpr hook_type hooks[] = {
    {hook::before, "+before"},                      // at start-up, then after each prompt
    {hook::intro, "+intro"},                        // at start-up and after a restart
    {hook::eachturn, "+eachturn"},                  // at start-up, then after each move
    {hook::after, "+after"},                        // just before each prompt
    {hook::score, "+score"},                        // when the player quits
    {hook::dark_description, "+dark_description"},  // for a location without light
    {hook::title, "+title"},                        // before a lit location's description
    {hook::movement, "+movement"},                  // before the player takes an exit
    {hook::before_look, "before_look"},             // before a lit location is described
    {hook::after_look, "after_look"},               // after it is described
};

constexpr record_function_type record_functions[] = {
    {record_function::look, "look"},
    {record_function::movement, "movement"},
    {record_function::eachturn, "eachturn"},
};

static_assert(world::in_enumeration_order(hooks, &hook_type::which, hook::after_look),
              "one name for every hook, in their order");
static_assert(world::in_enumeration_order(record_functions, &record_function_type::which,
                                          record_function::eachturn),
              "one part for every record function, in their order");

}  // namespace

std::span<const block_word_type> block_word_list()
{
    return block_words;
}

std::span<const hook_type> hook_list()
{
    return hooks;
}

std::span<const record_function_type> record_function_list()
{
    return record_functions;
}

int execute(const char* name)
{
    world::function_type* function = function_resolve(name);
    world::executing_function = function;
    if (function == nullptr) return 0;
    current_level = 0;
    execution_level = 0;
    loader::game_seek(function->offset);
    if (line_observer) line_observer(function->offset);
    for (;;) {
        // The end of the file ends a body as a "}" line does.
        if (!loader::read_game_line(world::text_buffer, sizeof world::text_buffer)) return 1;
        if (world::text_buffer[0] == '}') return 1;
        parser::encapsulate();
        if (word[0] == nullptr) continue;
        const line_word_type* found = line_word(word[0]);
        if (found && found->on_every_line) {
            move_levels(found->block);
            continue;
        }
        if (current_level != execution_level) {
            if (found && found->opens_block) current_level++;
            continue;
        }
        if (line_observer) line_observer(loader::game_tell());
#ifdef __EMSCRIPTEN__
        text::before_body_line();
#endif
        int result = perform_line(found);
        if (result != body_goes_on) return result;
    }
}

const char* hook_name(hook which)
{
    return hooks[static_cast<std::size_t>(which)].name;
}

int execute(hook which)
{
    return execute(hook_name(which));
}

std::string record_function_name(record_function which, const char* label)
{
    return std::string(record_functions[static_cast<std::size_t>(which)].part) + "_" + label;
}

int execute_for(record_function which, std::int32_t number)
{
    world::object_type* record = world::object_at(number);
    if (record == nullptr) return 0;
    // Put together where it is run from, as record_function_name() would make it.
    world::copy_field(world::function_name, record_functions[static_cast<std::size_t>(which)].part);
    world::append_field(world::function_name, "_");
    world::append_field(world::function_name, record->label);
    return execute(world::function_name);
}

int execute_nested(const char* name)
{
    frame_guard frame;
    return execute(name);
}

void pass_argument(const char* value_word)
{
    if (value_word == nullptr) return;
    // Resolved once for each cell, as two assignments would: "random" draws twice.
    world::noun[world::argument_cell] = values::value_of(value_word);
    world::builtin(world::ARGUMENT) = values::value_of(value_word);
}

}  // namespace interpreter
