// commands.h: the commands of the function language, one function per command.
#pragma once

#include <span>

namespace interpreter {

// The result of a line after which the body goes on with its next line.
constexpr int body_goes_on = -1;

// One command: its word, what performs it and the fewest words its line must have.
struct command_type {
    const char* name;
    int (*perform)();
    int fewest_words;
};

// Every command, for the engine's one table of the words that begin a line.
std::span<const command_type> command_list();

// Perform `command` on the current line, whose word[0] names it; null when word[0] names no
// command, which is reported. Returns -1 when the body goes on with its next line, or the
// result (0 or 1) with which the command ends the body.
int perform_command(const command_type* command);

}  // namespace interpreter
