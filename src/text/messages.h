// messages.h: the one formatter of messages, and the run-time error messages shared by the
// engine, the commands, the parser and the resolvers.
#pragma once

namespace text {

// The name that run-time messages give the running function: its record's name, or a
// placeholder while the game file loads or when no function runs.
const char* running_function_name();

// "Attempt to execute unknown function" with `name`.
void unkfunrun(const char* name);

// "... command with insufficient parameters." naming the running function and word[0].
void noproprun();

// "... reference to undefined object" with word[index].
void unkobjrun(int index);

// "... reference to undefined direction" with word[index].
void unkdirrun(int index);

// "... reference to undefined container" with `word`.
void unkvarrun(const char* word);

// Format a message into error_buffer and write it through the text writer. A message that
// does not fit the buffer is cut, and its last character becomes "^" so that it still ends
// its line. The reporters of this module and of the loader and the resolvers use it.
void write_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// For narv-check; the console program never sets it. While set, each message that
// write_error has formatted goes to it instead of the text writer, so the checker sees every
// load-time message (and asks the loader for its line) without anything being written.
extern void (*error_listener)(const char* message);

// Format an "In function" message with the running function's name and up to two more
// texts, and write it. `format` holds %s for the name, then the given texts. The compiler
// checks each literal format (its arguments are supplied here, not by the caller).
void report(const char* format, const char* first = "", const char* second = "")
    __attribute__((format(printf, 1, 0)));

}  // namespace text
