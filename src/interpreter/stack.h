// stack.h: the return stack that lets a body run other functions in the middle of a line.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace interpreter {

constexpr int stack_capacity = 40;

struct stack_type {
    std::int32_t execution_level;
    std::int32_t current_level;
    long offset;                              // where the interrupted body resumes
    long top_of_loop;
    long top_of_do_loop;
    world::function_type* executing_function;
    std::int32_t loop_counter;                // noun3 while the caller's "loop" was active
    std::uint32_t loop_starts;                // loop_starts when the frame was saved
};

extern int stack;                             // frames in use

// Save the interpreter's state with the resume position `offset`; a 41st frame ends the
// program with status 45.
void push_stack(long offset);

// Report that the return stack overflowed and end the program with status 45.
[[noreturn]] void stack_overflow();

// Restore the newest saved state and move the game file back to its resume position.
void pop_stack();

// A frame around a nested call: made, it pushes a frame that resumes at the game file's
// current position (the line after the command); gone out of scope, it pops that frame. So
// every path out of a command that runs functions pops exactly once.
class frame_guard {
public:
    frame_guard();
    ~frame_guard();
    frame_guard(const frame_guard&) = delete;
    frame_guard& operator=(const frame_guard&) = delete;
};

}  // namespace interpreter
