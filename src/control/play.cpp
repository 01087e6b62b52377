// play.cpp: the start-up of a run, and the turn loop of its game.
#include "control/play.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "control/autosave.h"
#include "control/config.h"
#include "control/meta.h"
#include "interpreter/engine.h"
#include "loader/game_file.h"
#include "loader/program.h"
#include "loader/reader.h"
#include "parser/nouns.h"
#include "parser/tokenizer.h"
#include "state/savefile.h"
#include "state/undo.h"
#include "text/console.h"
#include "text/writer.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/folders.h"
#include "world/settings.h"
#include "world/world.h"

namespace {

using world::builtin;

// A command line is read with room for 80 characters including the terminator, so a longer
// line arrives in pieces of 79, each its own turn.
constexpr std::size_t command_line_room = 80;

// The typed game file name is read with room for 255 characters including the terminator.
constexpr std::size_t game_name_room = 255;

// Take the game file name `game`, or ask for it when it is null; open the file or end the
// program. The prefixed name is kept whole for opening, so a long path is never opened cut.
void open_game(const char* game)
{
    if (game == nullptr) {
        text::clrscrn();
        control::version_info();
        text::print_direct("ENTER NAME OF GAME FILE: ");
        // The end of input, even after some characters, counts as an empty line.
        if (!text::read_keyboard_line(world::temp_buffer, game_name_room))
            world::copy_field(world::temp_buffer, "\n");
        world::copy_field(world::text_buffer, world::temp_buffer);
        text::row = 0;
    } else {
        world::copy_field(world::text_buffer, game);
    }
    std::string prefixed = std::string(world::settings.game_directory) + world::text_buffer;
    world::copy_field(world::override, prefixed.c_str());

    if (world::text_buffer[0] == '\n') {
        text::write_text("^ERROR: No game file specified, can't continue.^");
        loader::terminate(loader::exit_no_game_file);
    }
    if (char* end = std::strchr(world::text_buffer, '\n')) *end = '\0';
    prefixed.erase(std::min(prefixed.find('\n'), prefixed.size()));
    if (char* end = std::strchr(world::override, '\n')) *end = '\0';

    const char* opened = world::text_buffer;
    if (!loader::open_game_file(opened)) {
        opened = prefixed.c_str();
        if (!loader::open_game_file(opened)) {
            text::write_text("^ERROR: Unable to open game file ~");
            text::write_text(prefixed.c_str());
            text::write_text("~, can't continue.^");
            loader::terminate(loader::exit_no_game_file);
        }
    }
    state::choose_save_folder(world::settings.save_directory, opened);
    const std::string state_folder = world::player_folder(world::folder_kind::state);
    if (!state_folder.empty())
        text::keep_history(state_folder + "/narv/" + world::game_name(opened) + ".history");
}

void start_game()
{
    loader::read_gamefile();
    state::save_game_state();  // an undo asked for during the introduction finds the loaded values
    if (!world::valid_object(2)) {
        text::write_text("^ERROR: A NARV game must contain at least one object ");
        text::write_text("to represent the player), and at least one location ");
        text::write_text("for the player to start in).^");
        loader::terminate(loader::exit_too_few_objects);
    }
    interpreter::execute(interpreter::hook::before);
    interpreter::execute(interpreter::hook::intro);
    if (!world::valid_object(world::player)) {
        text::write_text("^ERROR: The variable 'player' must be set to an object ");
        text::write_text("in the function '+eachturn'.^");
        loader::terminate(loader::exit_no_player);
    }
    interpreter::execute(interpreter::hook::eachturn);
    // Until the first command line takes its snapshot, an undo (the end-of-game question
    // asks for one without checks) returns to the game as start-up left it.
    state::save_game_state();
}

void lower_case_command()
{
    for (std::size_t position = 0; position < command_line_room && world::text_buffer[position] != '\0';
         position++) {
        char& c = world::text_buffer[position];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

[[noreturn]] void turn_loop()
{
    for (;;) {
        if (builtin(world::TIME) != 0) {
            std::int32_t& moves = builtin(world::TOTAL_MOVES);
            moves = static_cast<std::int32_t>(static_cast<std::uint32_t>(moves) + 1u);
            interpreter::execute_for(interpreter::record_function::eachturn, world::player_location());
            interpreter::execute(interpreter::hook::eachturn);
        }
        builtin(world::TIME) = 1;
        parser::custom_error = 0;
        text::row = 0;
        interpreter::execute(interpreter::hook::after);
        text::newline();
        text::print_direct(">");
        interpreter::execute(interpreter::hook::before);
        world::copy_field(control::last_command, control::current_command);
#ifdef __EMSCRIPTEN__
        control::keep_autosave();  // the web page keeps the game as it is at each prompt
#endif
        if (!text::read_keyboard_line(world::text_buffer, command_line_room)) loader::end_of_input();
        if (world::settings.echo) text::echo_typed(world::text_buffer);
        lower_case_command();
        world::copy_field(control::current_command, world::text_buffer);
        parser::encapsulate();
        parser::truncate();
        if (parser::word[0] == nullptr) {
            text::write_text("A fiendishly clever move.^");
            builtin(world::TIME) = 0;
            continue;
        }
        if (std::strcmp(parser::word[0], "undo") != 0) state::save_game_state();
        control::word_check();
    }
}

}  // namespace

namespace control {

void play(std::uint64_t seed, const std::optional<world::settings_type>& chosen, const char* game)
{
    // Every allocation that fails, at load or in play, ends with the out-of-memory message.
    std::set_new_handler(loader::outofmem);
    values::seed_random(seed);
    world::settings = chosen ? *chosen : read_configuration();
    world::clamp_screen_size(world::settings);
    text::start_console();
    if (world::settings.transcript[0] != '\0' && !text::start_transcript(world::settings.transcript)) {
        text::write_text("^ERROR: Unable to open transcript file ~");
        text::write_text(world::settings.transcript);
        text::write_text("~; play goes on without one.^");
    }
    open_game(game);
    start_game();
    turn_loop();
}

}  // namespace control

