// meta.cpp: quit, restart, undo, again, save, restore and info.
#include "control/meta.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "interpreter/engine.h"
#include "interpreter/looking.h"
#include "loader/program.h"
#include "parser/grammar.h"
#include "parser/tokenizer.h"
#include "state/savefile.h"
#include "state/undo.h"
#include "text/console.h"
#include "text/writer.h"
#include "world/fields.h"
#include "world/settings.h"
#include "world/world.h"

namespace control {

// Handles the commands that act on the session rather than in the game's world, and hands every
// other line to the grammar parser. Control enters through word_check, which looks up the current
// word in a table and runs the matching handler through perform. The handlers share the two
// command buffers below, which the turn loop shifts from current to last before each read, and the
// built-in TIME. A handler that sets TIME to 0 keeps the turn loop from counting a move and
// running the eachturn functions.
char last_command[world::command_capacity + 1];
char current_command[world::command_capacity + 1];

using parser::word;
using parser::wp;

namespace {

// Command words are compared by significance, like every player word.
bool command_is(const char* typed, const char* command)
{
    return parser::words_match(typed, command);
}

// A yes-or-no answer is read with room for this many characters including the terminator.
constexpr std::size_t answer_room = 4;

// Ask a yes-or-no question; true when the answer begins with y. The end of input ends the
// program as at the command prompt.
bool confirmed(const char* question)
{
    text::print_direct(question);
    if (!text::read_answer(world::text_buffer, answer_room)) loader::end_of_input();
    // Only the first character counts, so "yes" and "Y" agree, while an empty line or any other
    // reply means no.
    return world::text_buffer[0] == 'y' || world::text_buffer[0] == 'Y';
}

void quit_game()
{
    // Cleared before the question, so that a refused quit costs no turn.
    world::builtin(world::TIME) = 0;
    if (confirmed("\nAre you sure you want to quit? >")) {
        text::newline();
        // The score function has to run before terminate, which ends the program; the message
        // below is therefore reached only after a refusal.
        interpreter::execute(interpreter::hook::score);
        loader::terminate(loader::exit_normal);
    }
    text::write_text("Returning to game.^");
}

void restart()
{
    world::builtin(world::TIME) = 0;
    if (confirmed("\nAre you sure you want to restart? >")) {
        text::write_text("^Restarting...^");
        state::restart_game();
    } else {
        text::write_text("Returning to game.^");
    }
}

void undo()
{
    // last_command is the line before this one. The turn loop takes no snapshot for a typed
    // "undo", so the one restored here dates from before that earlier line. A second undo in a row
    // is refused, as is any undo before the first counted move.
    if (world::builtin(world::TOTAL_MOVES) != 0 && std::strncmp(last_command, "undo", 4) != 0) {
        state::restore_game_state();
    } else {
        text::write_text("Nothing to undo.^");
        world::builtin(world::TIME) = 0;
    }
}

void not_worth_repeating()
{
    text::write_text("It wasn't so clever as to be worth repeating.^");
    // The turn loop copies this newline to last_command, so another "again" stops at the newline
    // test there and gets the same message.
    world::copy_field(current_command, "\n");
    world::builtin(world::TIME) = 0;
}

void again()
{
    // Both buffers start out zeroed, so an empty string means that no line came before this one.
    if (last_command[0] == '\0') {
        text::write_text("But you haven't done anything yet!^");
        world::builtin(world::TIME) = 0;
        // Without this, "again" itself would become the last command, and the next "again" would
        // repeat itself without end.
        current_command[0] = '\0';
        return;
    }
    if (last_command[0] == '\n') {
        not_worth_repeating();
        return;
    }
    world::copy_field(world::text_buffer, last_command);
    // The repeated line replaces "again" as the current command. After "take lamp" and "g",
    // last_command is "take lamp" once more at the next prompt, so a second "g" takes the lamp
    // again instead of finding "g".
    world::copy_field(current_command, last_command);
    parser::encapsulate();
    parser::truncate();
    // A line of blanks, a comment or filtered words only has nothing to repeat.
    if (word[0] == nullptr) {
        not_worth_repeating();
        return;
    }
    // The repeated line goes through the full dispatch, so it may itself be a meta command.
    word_check();
}

// The save file name: the save directory and the next word, or "bookmark". A word that
// would lead outside the save directory is refused: returns false, the name still built
// for the message.
bool save_file_name(std::string& name)
{
    const char* typed = word[wp + 1];
    char chosen[world::command_capacity + 1];
    world::copy_field(chosen, typed ? typed : "bookmark");
    return state::save_file_in_folder(chosen, name);
}

// A message about the save file `name`: `message`, the name, then `after`.
void report_file(const char* message, const std::string& name, const char* after = "~.^")
{
    text::write_text(message);
    text::write_text(name.c_str());
    text::write_text(after);
}

void save()
{
    std::string name;
    // The order matters: a refused name creates no folder and writes no file, and the name is
    // filled in by then for the error message.
    if (save_file_name(name) && state::make_save_folder() && state::save_game(name.c_str()))
        text::write_text("Game saved.^");
    else
        report_file("Error writing save file ~", name);
}

void restore()
{
    std::string name;
    // A refused name counts as a missing file, and restore_game is not called for it.
    const state::restore_result result =
        save_file_name(name) ? state::restore_game(name.c_str()) : state::restore_result::missing;
    if (result == state::restore_result::unfit) {
        report_file("Error reading save file ~", name, "~: it is not a save of this game.^");
        return;
    }
    if (result == state::restore_result::missing) {
        report_file("Error reading save file ~", name);
        return;
    }
    interpreter::describe_anew();
    // Set last, so that no value left in TIME by the restored state or the description counts as a
    // move.
    world::builtin(world::TIME) = 0;
}

void info()
{
    world::builtin(world::TIME) = 0;
    version_info();
    text::write_text("This program is free software, released under the MIT licence:^^");
    text::write_text(
        "Permission is hereby granted, free of charge, to any person obtaining a copy of this "
        "software and associated documentation files (the \"Software\"), to deal in the Software "
        "without restriction, including without limitation the rights to use, copy, modify, "
        "merge, publish, distribute, sublicense, and/or sell copies of the Software, and to "
        "permit persons to whom the Software is furnished to do so, subject to the following "
        "conditions:^^");
    text::write_text(
        "The above copyright notice and this permission notice shall be included in all copies "
        "or substantial portions of the Software.^^");
    text::write_text(
        "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, "
        "INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A "
        "PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT "
        "HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF "
        "CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE "
        "OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.^^");
    char count[80];
    // The text takes at most 55 characters, even with a sign and ten digits, so it fits in the
    // buffer.
    std::snprintf(count, sizeof count, "\nThis game contains %d objects and locations.\n", world::objects);
    text::print_direct(count);
    text::newline();
}

// Words with the same id are aliases. A new id also needs a case in perform.
constexpr meta_command_type meta_commands[] = {
    {"quit", meta_command_id::quit},       {"q", meta_command_id::quit},
    {"restart", meta_command_id::restart}, {"undo", meta_command_id::undo},
    {"again", meta_command_id::again},     {"g", meta_command_id::again},
    {"save", meta_command_id::save},       {"restore", meta_command_id::restore},
    {"info", meta_command_id::info},
};

// Perform the meta command `id` on the prepared command line.
void perform(meta_command_id id)
{
    switch (id) {
    case meta_command_id::quit: quit_game(); break;
    case meta_command_id::restart: restart(); break;
    case meta_command_id::undo: undo(); break;
    case meta_command_id::again: again(); break;
    case meta_command_id::save: save(); break;
    case meta_command_id::restore: restore(); break;
    case meta_command_id::info: info(); break;
    }
}

}  // namespace

std::span<const meta_command_type> meta_command_list()
{
    // The table has static storage, so the span stays valid for the whole run.
    return meta_commands;
}

void version_info()
{
    text::write_text("NARV Interpreter version " NARV_VERSION "^");
    text::write_text("Copyright (C) 2026 the NARV developers; free software under the MIT licence.^");
}

void word_check()
{
    // Callers make sure that the line has at least one word; the turn loop, "again" and the
    // "proxy" command each test word[0] first.
    const char* command = word[wp];
    for (const meta_command_type& meta : meta_commands) {
        if (command_is(command, meta.name)) {
            perform(meta.id);
            return;
        }
    }
    // The size less the terminator is 3, so only "ver" is compared: "version" and "verify" both
    // show the information and never reach the grammar.
    if (std::strncmp(command, version_prefix, sizeof version_prefix - 1) == 0) info();
    else parser::parser();
}

}  // namespace control
