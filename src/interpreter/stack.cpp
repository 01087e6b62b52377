// stack.cpp: frames of interrupted bodies, strictly last in, first out.
#include "interpreter/stack.h"

#include "interpreter/engine.h"
#include "loader/game_file.h"
#include "loader/program.h"
#include "text/console.h"

namespace interpreter {

int stack = 0;

namespace {

stack_type backup[stack_capacity];            // backup[0] to backup[stack - 1] in use, newest last

}  // namespace

void stack_overflow()
{
    text::print_direct("^ERROR: Stack overflow.^\n");
    loader::terminate(loader::exit_stack_overflow);
}

void push_stack(long offset)
{
    if (stack == stack_capacity) stack_overflow();
    stack_type& frame = backup[stack++];
    frame.execution_level = execution_level;
    frame.current_level = current_level;
    frame.offset = offset;
    frame.top_of_loop = top_of_loop;
    frame.top_of_do_loop = top_of_do_loop;
    frame.executing_function = world::executing_function;
    frame.loop_counter = world::noun[world::loop_counter_cell];
    frame.loop_starts = loop_starts;
}

void pop_stack()
{
    stack_type& frame = backup[--stack];
    // noun3 is the loop counter. When the called code began a loop of its own (even one at
    // the same line, as a function calling itself does) or moved top_of_loop, the caller's
    // loop resumes with its own counter rather than starting its objects over or skipping
    // to where the called loop stopped.
    if (frame.top_of_loop != 0 && (loop_starts != frame.loop_starts || top_of_loop != frame.top_of_loop))
        world::noun[world::loop_counter_cell] = frame.loop_counter;
    world::executing_function = frame.executing_function;
    current_level = frame.current_level;
    top_of_loop = frame.top_of_loop;
    top_of_do_loop = frame.top_of_do_loop;
    execution_level = frame.execution_level;
    loader::game_seek(frame.offset);
}

frame_guard::frame_guard()
{
    push_stack(loader::game_tell());
}

frame_guard::~frame_guard()
{
    pop_stack();
}

}  // namespace interpreter
