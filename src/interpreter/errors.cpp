// errors.cpp: formatting and writing the run-time error messages.
#include "interpreter/errors.h"

#include <cstdarg>
#include <cstdio>

#include "loader/reader.h"
#include "parser/tokenizer.h"
#include "text/writer.h"
#include "world/world.h"

namespace interpreter {

void (*error_listener)(const char* message) = nullptr;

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

void write_error(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(world::error_buffer, sizeof world::error_buffer, format, arguments);
    va_end(arguments);
    // A message cut at the buffer's end gets "^" as its last character, so that it still
    // ends its line instead of running into what is written next.
    if (length >= static_cast<int>(sizeof world::error_buffer))
        world::error_buffer[sizeof world::error_buffer - 2] = '^';
    if (error_listener) {
        error_listener(world::error_buffer);
        return;
    }
    text::write_text(world::error_buffer);
}

void report(const char* format, const char* first, const char* second)
{
    write_error(format, running_function_name(), first, second);
}

void unkfunrun(const char* name)
{
    write_error("^ERROR: Attempt to execute unknown function \"%s\".^", name);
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
