// commands.h: the commands of the function language, one function per command.
#pragma once

#include <span>

namespace interpreter {

// The result of a line after which the body goes on with its next line.
constexpr int body_goes_on = -1;

// What a command does: one `cmd_` function each, which perform_command calls by a switch. A
// call through a pointer would hide from the browser build's Asyncify which commands can reach
// a keyboard wait (scripts/web).
enum class command_id : unsigned char {
    look, more, terminate, endgame, override_call, execute, points, right, centre, write, set,
    clear, ensure, travel, move, proxy,
};

// One command: its word, what it does and the fewest words its line must have.
struct command_type {
    const char* name;
    command_id id;
    int fewest_words;
};

// Every command, for the engine's one table of the words that begin a line.
std::span<const command_type> command_list();

// Perform `command` on the current line, whose word[0] names it; null when word[0] names no
// command, which is reported. Returns -1 when the body goes on with its next line, or the
// result (0 or 1) with which the command ends the body.
int perform_command(const command_type* command);

}  // namespace interpreter
