// messages.cpp: the one formatter of messages, and the run-time error messages.
#include "text/messages.h"

#include <cstdarg>
#include <cstdio>

#include "parser/tokenizer.h"
#include "text/writer.h"
#include "world/world.h"

namespace text {

void (*error_listener)(const char* message) = nullptr;

namespace {

constexpr std::size_t message_capacity = 1024;  // characters of one formatted message
char error_buffer[message_capacity + 1];        // where a message is formatted before it is written

const char* word_or_empty(int index)
{
    const char* typed = parser::word[index];
    return typed ? typed : "";
}

}  // namespace

const char* running_function_name()
{
    if (world::executing_function) return world::executing_function->name;
    return world::loading ? "(game file)" : "(none)";
}

void write_error(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(error_buffer, sizeof error_buffer, format, arguments);
    va_end(arguments);
    // A message cut at the buffer's end gets "^" as its last character, so that it still
    // ends its line instead of running into what is written next.
    if (length >= static_cast<int>(sizeof error_buffer))
        error_buffer[sizeof error_buffer - 2] = '^';
    if (error_listener) {
        error_listener(error_buffer);
        return;
    }
    write_text(error_buffer);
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

}  // namespace text
