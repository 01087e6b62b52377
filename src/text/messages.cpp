// messages.cpp: the one formatter of messages, the codes of their kinds, and the run-time
// error messages.
#include "text/messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "parser/tokenizer.h"
#include "text/writer.h"
#include "world/order.h"
#include "world/world.h"

namespace text {

void (*diagnostic_listener)(const diagnostic& reported) = nullptr;
long reading_line = 0;

namespace {

struct kind_code {
    message_kind kind;
    const char* code;
};

// In the order of message_kind, so that a kind is its own index.
constexpr kind_code codes[] = {
    {message_kind::too_few_words, "too-few-words"},
    {message_kind::unnamed_record, "unnamed-record"},
    {message_kind::unknown_keyword, "unknown-keyword"},
    {message_kind::unknown_attribute, "unknown-attribute"},
    {message_kind::unknown_exit_target, "unknown-exit-target"},
    {message_kind::function_before_record, "function-before-record"},
    {message_kind::property_before_record, "property-before-record"},
    {message_kind::no_such_element, "no-such-element"},
    {message_kind::too_many_objects, "too-many-objects"},
    {message_kind::unknown_value, "unknown-value"},
    {message_kind::element_out_of_range, "element-out-of-range"},
    {message_kind::run_time_error, "run-time-error"},
};

static_assert(world::in_enumeration_order(codes, &kind_code::kind, message_kind::run_time_error),
              "one code for every message kind, in the order of the kinds");

constexpr std::size_t message_capacity = 1024;  // characters of one formatted message
char error_buffer[message_capacity + 1];        // where a message is formatted before it is written

const char* word_or_empty(int index)
{
    const char* typed = parser::word[index];
    return typed ? typed : "";
}

void format_message(const char* format, va_list arguments)
{
    int length = std::vsnprintf(error_buffer, sizeof error_buffer, format, arguments);
    // A message cut at the buffer's end gets "^" as its last character, so that it still
    // ends its line instead of running into what is written next.
    if (length >= static_cast<int>(sizeof error_buffer))
        error_buffer[sizeof error_buffer - 2] = '^';
}

// Hand the message in error_buffer to the listener as a record, or write it.
void deliver(message_kind kind, const char* word, std::int32_t number)
{
    if (diagnostic_listener == nullptr) {
        write_text(error_buffer);
        return;
    }
    diagnostic reported{kind, reading_line, word ? word : "", 0, 0, number, error_buffer};
    // The words of the line being read point into the buffer it was read into.
    const char* buffer = world::text_buffer;
    if (word && word >= buffer && word < buffer + sizeof world::text_buffer) {
        reported.column = static_cast<int>(word - buffer) + 1;
        reported.end = reported.column + static_cast<int>(std::strlen(word));
    }
    diagnostic_listener(reported);
}

}  // namespace

const char* code_of(message_kind kind)
{
    return codes[static_cast<std::size_t>(kind)].code;
}

const char* running_function_name()
{
    if (world::executing_function) return world::executing_function->name;
    return world::loading ? "(game file)" : "(none)";
}

void diagnose(message_kind kind, const char* word, std::int32_t number, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    format_message(format, arguments);
    va_end(arguments);
    deliver(kind, word, number);
}

void write_error(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    format_message(format, arguments);
    va_end(arguments);
    deliver(message_kind::run_time_error, nullptr, 0);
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
    diagnose(message_kind::unknown_value, word, 0,
             "^ERROR: In function \"%s\", reference to undefined container \"%s\".^",
             running_function_name(), word);
}

void element_out_of_range(const char* index_word, std::int32_t index)
{
    diagnose(message_kind::element_out_of_range, index_word, index,
             "^ERROR: In function \"%s\", element \"%s\" out of range (%d).^",
             running_function_name(), index_word, index);
}

}  // namespace text
