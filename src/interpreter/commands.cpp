// commands.cpp: the interpreter commands that a performed line of a function body can hold.
#include "interpreter/commands.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "control/meta.h"
#include "interpreter/engine.h"
#include "interpreter/looking.h"
#include "interpreter/stack.h"
#include "loader/program.h"
#include "parser/tokenizer.h"
#include "state/savefile.h"
#include "state/undo.h"
#include "text/console.h"
#include "text/macros.h"
#include "text/messages.h"
#include "text/writer.h"
#include "values/references.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/lookup.h"
#include "world/settings.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace interpreter {

using parser::word;

namespace {

// Answers at the end-of-game question are read with room for this many characters including
// the terminator; the save file name with room for a command line.
constexpr std::size_t answer_room = 4;
constexpr std::size_t save_name_room = 80;

void write_number(std::int32_t value)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    text::write_text(digits);
}

// 32-bit arithmetic that wraps instead of overflowing.
std::int32_t wrap(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// The commands. Each stays a function of its own: perform_command's switch calls them, and
// inlined into it they would make every line pay for the registers of the largest.
[[gnu::noinline]] int cmd_look()
{
    frame_guard frame;
    describe_anew();
    return body_goes_on;
}

[[gnu::noinline]] int cmd_more()
{
    text::more();
    return body_goes_on;
}

[[gnu::noinline]] int cmd_terminate()
{
    loader::terminate(loader::exit_normal);
}

// Ask for a save file name and restore it: the file of that name in the save folder, where
// "save NAME" puts it, or else the name as typed. Returns true on success.
bool endgame_restore()
{
    text::print_direct("\nENTER NAME OF SAVE FILE: ");
    if (!text::read_answer(world::text_buffer, save_name_room)) loader::end_of_input();
    parser::encapsulate();
    // A reply without a word names no file, so nothing is opened.
    if (word[0] == nullptr) return false;
    std::string in_folder;
    state::restore_result result = state::restore_result::missing;
    if (state::save_file_in_folder(word[0], in_folder)) result = state::restore_game(in_folder.c_str());
    if (result == state::restore_result::missing) result = state::restore_game(word[0]);
    return result == state::restore_result::restored;
}

// The end-of-game questions open at once: one is asked again when the restart's "+intro" or
// the undo's description runs "endgame" once more. Those run without a frame, so the return
// stack does not bound them; this count does: each open question takes the room of a frame,
// so they nest as deep as frames would.
int endgame_depth = 0;

// One more end-of-game question open while it lives; past the room of the return stack the
// program ends as a return stack overflow does.
class endgame_nesting {
public:
    endgame_nesting()
    {
        if (stack + ++endgame_depth > stack_capacity) stack_overflow();
    }
    ~endgame_nesting() { endgame_depth--; }
    endgame_nesting(const endgame_nesting&) = delete;
    endgame_nesting& operator=(const endgame_nesting&) = delete;
};

[[gnu::noinline]] int cmd_endgame()
{
    for (;;) {
        text::write_text("Please type S to start again, R to restore, U to undo or Q to quit^");
        text::print_direct("\n>");
        text::row = 0;
        char reply[answer_room];
        if (!text::read_answer(reply, sizeof reply)) loader::end_of_input();
        switch (reply[0]) {
        case 'Q': case 'q':
            loader::terminate(loader::exit_normal);
        case 'R': case 'r':
            if (endgame_restore()) return 1;
            text::write_text("^Unable to restore file.^");
            break;
        // A restart runs "+intro" and an undo describes the location, and the body ends
        // then: they run without a frame, so the loop positions they set stay, as after a
        // restart typed at the prompt.
        case 'S': case 's': {
            text::write_text("^Restarting...^");
            endgame_nesting nesting;
            state::restart_game();
            return 1;
        }
        case 'U': case 'u': {
            endgame_nesting nesting;
            state::restore_game_state();
            return 1;
        }
        default:
            break;
        }
    }
}

[[gnu::noinline]] int cmd_override()
{
    frame_guard frame;
    if (execute(world::override) == 1 || execute(world::default_function) == 1) return 1;
    return body_goes_on;
}

[[gnu::noinline]] int cmd_execute()
{
    char name[world::function_name_capacity + 1];
    world::copy_field(name, word[1]);
    frame_guard frame;
    pass_argument(word[2]);
    execute(name);
    return body_goes_on;
}

[[gnu::noinline]] int cmd_points()
{
    std::int32_t points = values::read_integer(word[1]);
    std::int32_t& score = world::builtin(world::SCORE);
    score = wrap(static_cast<std::int64_t>(score) + points);
    if (world::settings.notify) {
        text::write_text("^[YOUR SCORE JUST WENT UP BY ");
        text::write_text(word[1]);
        text::write_text(points == 1 ? " POINT]^" : " POINTS]^");
    }
    return body_goes_on;
}

[[gnu::noinline]] int cmd_right()
{
    text::write_right(word[1]);
    text::newline();
    return body_goes_on;
}

[[gnu::noinline]] int cmd_centre()
{
    text::write_centred(word[1]);
    return body_goes_on;
}

void write_item(const char* item)
{
    if (text::macro_resolve(item)) return;
    // Most items of a "write" line are literals, some a paragraph long: one longer than every
    // name is no variable, constant or object, and is not looked up whole for each.
    const bool nameable = world::may_name(item);
    if (world::variable_type* variable = nameable ? values::variable_resolve(item) : nullptr) {
        write_number(variable->value);
    } else if (world::constant_type* constant = nameable ? values::constant_resolve(item) : nullptr) {
        write_number(constant->value);
    } else if (world::is(item, "$text")) {
        text::write_text(world::textString);
    } else if (world::object_type* record =
                   nameable ? world::object_at(values::object_resolve(item)) : nullptr) {
        text::write_text(record->label);
    } else if (values::object_element_resolve(item)) {
        write_number(values::oec);
    } else {
        text::write_text(item);
    }
}

[[gnu::noinline]] int cmd_write()
{
    for (int index = 1; index < parser::word_slots && word[index] != nullptr; index++) write_item(word[index]);
    return body_goes_on;
}

[[gnu::noinline]] int cmd_set()
{
    std::int32_t* cell = values::container_resolve(word[1]);
    if (cell == nullptr) {
        text::unkvarrun(word[1]);
        return body_goes_on;
    }
    std::int64_t value = values::value_of(word[3]);
    std::int64_t current = *cell;
    switch (word[2][0]) {
    case '+': *cell = wrap(current + value); break;
    case '-': *cell = wrap(current - value); break;
    case '*': *cell = wrap(current * value); break;
    case '/':
        if (value == 0) text::report("^ERROR: In function \"%s\", division by zero error.^");
        else *cell = wrap(current / value);  // the smallest integer divided by -1 wraps to itself
        break;
    case '=': *cell = wrap(value); break;
    default: text::report("^ERROR: In function \"%s\", illegal operator \"%s\".^", word[2]); break;
    }
    return body_goes_on;
}

[[gnu::noinline]] int cmd_clear()
{
    text::clrscrn();
    return body_goes_on;
}

[[gnu::noinline]] int cmd_ensure()
{
    std::int32_t bit = world::attribute_resolve(word[3]);
    if (bit == 0) {
        text::report("^ERROR: In function \"%s\",  reference to unknown attribute \"%s\".^", word[3]);
        return body_goes_on;
    }
    world::object_type* record = world::object_at(values::object_or_variable(word[1]));
    if (record == nullptr) {
        text::report("^ERROR: In function \"%s\",  reference to unknown object \"%s\".^", word[1]);
        return body_goes_on;
    }
    if (world::is(word[2], "has")) record->attributes |= bit;
    else if (world::is(word[2], "hasnt")) record->attributes &= ~bit;
    return body_goes_on;
}

[[gnu::noinline]] int cmd_travel()
{
    frame_guard frame;
    world::destination = -1;
    int direction = world::direction_resolve(word[1]);
    if (direction == -1) {
        text::unkdirrun(1);
    } else {
        world::object_type* location = world::object_at(world::player_location());
        world::destination = location ? location->element[direction] : 0;
        world::builtin(world::COMPASS) = direction;
        move_player();
    }
    return body_goes_on;
}

[[gnu::noinline]] int cmd_move()
{
    std::int32_t number = values::value_of(word[1]);
    world::object_type* moved = world::object_at(number);
    if (moved == nullptr) {
        text::unkobjrun(1);
        return body_goes_on;
    }
    std::int32_t target = values::value_of(word[3]);
    world::object_type* container = world::object_at(target);
    if (container == nullptr) {
        text::unkobjrun(3);
        return body_goes_on;
    }
    std::int32_t mass = moved->element[world::mass_element];
    world::object_type* old_parent = world::object_at(moved->element[world::parent_element]);
    if (old_parent && !(old_parent->attributes & world::LOCATION)) {
        std::int32_t& quantity = old_parent->element[world::quantity_element];
        quantity = wrap(static_cast<std::int64_t>(quantity) + mass);
    }
    moved->element[world::parent_element] = target;
    if (!(container->attributes & world::LOCATION)) {
        std::int32_t& quantity = container->element[world::quantity_element];
        quantity = wrap(static_cast<std::int64_t>(quantity) - mass);
    }
    return body_goes_on;
}

[[gnu::noinline]] int cmd_proxy()
{
    frame_guard frame;
    // The line is built within the line buffer's capacity, leaving room for the closing
    // placeholder that the tokenizer drops.
    std::string line;
    for (int index = 1; index < parser::word_slots && word[index] != nullptr; index++) {
        if (world::valid_object(values::object_resolve(word[index])))
            line += text::object_names(values::object_resolve(word[index]), 0);
        else
            line += word[index];
    }
    if (line.size() > world::line_capacity - 1) line.resize(world::line_capacity - 1);
    line += '^';
    world::copy_field(world::text_buffer, line.c_str());
    parser::encapsulate();
    parser::truncate();
    world::textString[0] = '\0';
    // A line that yields no word is no command; nothing is done with it.
    if (word[0] != nullptr) control::word_check();
    return body_goes_on;
}

constexpr command_type commands[] = {
    {"look", command_id::look, 1},           {"more", command_id::more, 1},
    {"terminate", command_id::terminate, 1}, {"endgame", command_id::endgame, 1},
    {"override", command_id::override_call, 1}, {"execute", command_id::execute, 2},
    {"points", command_id::points, 2},       {"right", command_id::right, 2},
    {"centre", command_id::centre, 2},       {"write", command_id::write, 1},
    {"print", command_id::write, 1},         {"set", command_id::set, 4},
    {"clear", command_id::clear, 1},         {"ensure", command_id::ensure, 4},
    {"travel", command_id::travel, 2},       {"move", command_id::move, 4},
    {"proxy", command_id::proxy, 1},
};

}  // namespace

std::span<const command_type> command_list()
{
    return commands;
}

int perform_command(const command_type* command)
{
    if (command == nullptr) {
        text::report("^ERROR: In function \"%s\", unknown command \"%s\".^", word[0]);
        return body_goes_on;
    }
    if (parser::word_count() < command->fewest_words) {
        text::noproprun();
        return body_goes_on;
    }
    switch (command->id) {
    case command_id::look: return cmd_look();
    case command_id::more: return cmd_more();
    case command_id::terminate: return cmd_terminate();
    case command_id::endgame: return cmd_endgame();
    case command_id::override_call: return cmd_override();
    case command_id::execute: return cmd_execute();
    case command_id::points: return cmd_points();
    case command_id::right: return cmd_right();
    case command_id::centre: return cmd_centre();
    case command_id::write: return cmd_write();
    case command_id::set: return cmd_set();
    case command_id::clear: return cmd_clear();
    case command_id::ensure: return cmd_ensure();
    case command_id::travel: return cmd_travel();
    case command_id::move: return cmd_move();
    case command_id::proxy: return cmd_proxy();
    }
    return body_goes_on;
}

}  // namespace interpreter
