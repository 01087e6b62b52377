// engine.h: running game functions straight from the game file, line by line.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace interpreter {

/* The state of the running body; nested bodies save it on the return stack. */
extern std::int32_t current_level;            // "if" blocks open at the current line
extern std::int32_t execution_level;          // depth up to which lines are performed
extern long top_of_do_loop;                   // line after the last "repeat"; 0 for none
extern long top_of_loop;                      // line after the active "loop"; 0 for none
extern std::uint32_t loop_starts;             // "loop" lines performed so far; a frame compares it
                                              // to tell whether the called code began a loop

// For narv-test's coverage; the console program never sets it. While set, it is told the file
// position after the header of each function whose body starts to run, and after each body
// line the engine performs (not the lines that a false condition skips, nor the block words).
extern void (*line_observer)(long end_offset);

// The fewest words of a line that holds a condition: its word and one triple.
constexpr int condition_line_words = 4;

// What a word of the block structure or the loops does; the engine performs them by a switch,
// as perform_command does the commands.
enum class block_word_id : unsigned char {
    endif, endall, else_line, if_line, ifstring, repeat, until, loop, endloop, break_line,
};

// A word of the block structure or the loops, which the engine performs itself rather than
// as a command: its word, what it does and the fewest words its line must have.
struct block_word_type {
    const char* name;
    block_word_id id;
    bool on_every_line;                       // acts on every line, performed or not: it moves
                                              // the levels; else it acts on a performed line,
                                              // with the body's result or body_goes_on
    bool opens_block;                         // an "if" counted on skipped lines too
    int fewest_words;
};

// Every block and loop word, for the engine's one table of the words that begin a line.
std::span<const block_word_type> block_word_list();

// Run the function named `name`. Returns 0 when there is none, else the body's result:
// 1 when it dealt with the matter, 0 when it declined ("break false").
int execute(const char* name);

// The game functions that the interpreter runs by names of its own, each at its moment:
// start-up and every turn, the score, describing the location and moving the player.
enum class hook { before, intro, eachturn, after, score, dark_description, title, movement, before_look, after_look };

struct hook_type {
    hook which;
    const char* name;
};

// Every hook with its function's name, in the order of `hook`.
std::span<const hook_type> hook_list();

// The name of the function of hook `which`.
const char* hook_name(hook which);

// Run the function of hook `which`, as execute() does.
int execute(hook which);

// The functions of a record that the interpreter runs for the player's location, each named
// by its part, "_" and the record's label ("look_hall" for the look function of the hall).
enum class record_function { look, movement, eachturn };

struct record_function_type {
    record_function which;
    const char* part;
};

// Every record function with its part, in the order of `record_function`.
std::span<const record_function_type> record_function_list();

// The name of record function `which` of the record labelled `label`.
std::string record_function_name(record_function which, const char* label);

// Run record function `which` of object `number`; 0 when the object is invalid or has no such
// function.
int execute_for(record_function which, std::int32_t number);

// Run `name` inside a frame, so the running body resumes on its next line afterwards.
int execute_nested(const char* name);

// Give the function about to be called its argument: the value of `value_word` into noun4 and into
// ARGUMENT. Nothing is given when `value_word` is null (the call has no argument).
void pass_argument(const char* value_word);

}  // namespace interpreter
