// errors.cpp: formatting and writing the run-time error messages.
#include "interpreter/errors.h"

#include <cstdio>

#include "loader/reader.h"
#include "parser/tokenizer.h"
#include "text/writer.h"
#include "world/world.h"

namespace interpreter {

namespace {

const char* word_or_empty(int index)
{
    const char* text = parser::word[index];
    return text ? text : "";
}

}  // namespace

const char* running_function_name()
{
    if (world::executing_function) return world::executing_function->name;
    return loader::loading ? "(game file)" : "(none)";
}

void report(const char* format, const char* first, const char* second)
{
    // snprintf cuts a message that would not fit the buffer.
    std::snprintf(world::error_buffer, sizeof world::error_buffer, format,
                  running_function_name(), first, second);
    text::write_text(world::error_buffer);
}

void unkfunrun(const char* name)
{
    std::snprintf(world::error_buffer, sizeof world::error_buffer,
                  "^ERROR: Attempt to execute unknown function \"%s\".^", name);
    text::write_text(world::error_buffer);
}

void noproprun()
{
    report("^ERROR: In function \"%s\", \"%s\" command with insufficient parameters.^",
           word_or_empty(0));
}

void unkobjrun(int index)
{
    report("^ERROR: In function \"%s\", reference to undefined object \"%s\".^", word_or_empty(index));
}

void unkdirrun(int index)
{
    report("^ERROR: In function \"%s\", reference to undefined direction \"%s\".^",
           word_or_empty(index));
}

void unkvarrun(const char* word)
{
    report("^ERROR: In function \"%s\", reference to undefined container \"%s\".^", word);
}

}  // namespace interpreter
