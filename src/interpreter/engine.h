// engine.h: running game functions straight from the game file, line by line.
#pragma once

#include <cstdint>
#include <vector>

namespace interpreter {

/* The state of the running body; nested bodies save it on the return stack. */
extern std::int32_t current_level;            // "if" blocks open at the current line
extern std::int32_t execution_level;          // depth up to which lines are performed
extern long top_of_do_loop;                   // line after the last "repeat"; 0 for none
extern long top_of_loop;                      // line after the active "loop"; 0 for none
extern std::uint32_t loop_starts;             // "loop" lines performed so far; a frame compares it
                                              // to tell whether the called code began a loop

// Run the function named `name`. Returns 0 when there is none, else the body's result:
// 1 when it dealt with the matter, 0 when it declined ("break false").
int execute(const char* name);

// Run `name` inside a frame, so the running body resumes on its next line afterwards.
int execute_nested(const char* name);

// Give the function about to be called its argument: the value of `value_word` into noun4 and into
// ARGUMENT. Nothing is given when `value_word` is null (the call has no argument).
void pass_argument(const char* value_word);

// The block and loop words, which the engine performs itself (the commands are in
// commands.h), for the author's tools.
std::vector<const char*> block_word_names();

}  // namespace interpreter
