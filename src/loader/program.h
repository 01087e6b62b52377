// program.h: the program's single way out. It lives beside the game file it closes; nothing
// below the loader ends the program.
#pragma once

namespace loader {

// Exit statuses of the program.
constexpr int exit_normal = 0;
constexpr int exit_no_game_file = 1;
constexpr int exit_too_few_objects = 43;
constexpr int exit_no_player = 44;
constexpr int exit_stack_overflow = 45;
constexpr int exit_unnamed_object = 46;
constexpr int exit_too_many_objects = 47;
constexpr int exit_load_errors = 48;
constexpr int exit_out_of_memory = 49;

// Close the game file and end the process with `status`. Text still waiting in the
// writer's chunk is not written.
[[noreturn]] void terminate(int status);

// The end of standard input where a command line or an answer was expected: say so directly
// and end the program with status 0.
[[noreturn]] void end_of_input();

// Report that memory ran out and end the program with status 49. It is also the program's
// new-handler, so every failed allocation ends this way; it asks for no memory itself.
[[noreturn]] void outofmem();

}  // namespace loader
