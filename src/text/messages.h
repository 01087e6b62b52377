// messages.h: the one formatter of messages, the kinds of message the loader reports about a
// game file with their codes, and the run-time error messages shared by the engine, the
// commands, the parser and the resolvers.
#pragma once

#include <cstdint>

namespace text {

// What a message says. The load-time kinds are what the loader finds in a game file, and
// the value kinds what the value resolvers find, which the loader uses too; every other
// message is a run_time_error.
enum class message_kind : std::uint8_t {
    too_few_words,           // a keyword line with fewer words than the keyword takes
    unnamed_record,          // an "object" or "location" line without label and name
    unknown_keyword,         // a line whose first word no keyword, direction or element names
    unknown_attribute,       // a word of a "has" line that names no attribute
    unknown_exit_target,     // an exit to a label that no record has
    function_before_record,  // an object's function header before any object or location
    property_before_record,  // a property line before any object or location
    no_such_element,         // an element line whose constant is no element index
    too_many_objects,        // a record past the last the object table holds
    unknown_value,           // a value word that names nothing
    element_out_of_range,    // an element reference whose index is no element
    run_time_error,          // any other message
};

// The stable short code of a kind, lower case with hyphens ("unknown-keyword"): the name by
// which the author's tools report it. Every kind has one, and no two share one.
const char* code_of(message_kind kind);

// One message as it is reported: what it says, where, and its text.
struct diagnostic {
    message_kind kind;
    long line;                // the game-file line being read (reading_line)
    const char* word;         // the word the message is about, "" for none
    int column;               // where `word` stands in the line being read, counted from 1;
    int end;                  // one past its last character; both 0 when it is not in the line
    std::int32_t number;      // the number the message names (an element index), else 0
    const char* text;         // the message as it is written, markup included
};

// For narv-check; the console program never sets it. While set, each message goes to it
// instead of the text writer, so the checker has every load-time message as a record
// without anything being written.
extern void (*diagnostic_listener)(const diagnostic& reported);

// The game-file line that the loader is reading, the line its messages are about; the
// loader counts it, and sets it back to 0 when the load ends.
extern long reading_line;

// The name that run-time messages give the running function: its record's name, or a
// placeholder while the game file loads or when no function runs.
const char* running_function_name();

// Format a message of `kind` about `word` (null for none) and report it: to the listener
// when one is set, else through the text writer. A message that does not fit the buffer is
// cut, and its last character becomes "^" so that it still ends its line. `number` is the
// number the message names, for the record.
void diagnose(message_kind kind, const char* word, std::int32_t number, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// A run_time_error about no particular word, formatted and reported as diagnose does.
void write_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Format an "In function" message with the running function's name and up to two more
// texts, and write it. `format` holds %s for the name, then the given texts.
void report(const char* format, const char* first = "", const char* second = "")
    __attribute__((format(printf, 1, 0)));

// "Attempt to execute unknown function" with `name`.
void unkfunrun(const char* name);

// "... command with insufficient parameters." naming the running function and word[0].
void noproprun();

// "... reference to undefined object" with word[index].
void unkobjrun(int index);

// "... reference to undefined direction" with word[index].
void unkdirrun(int index);

// "... reference to undefined container" with `word`: a value word that names nothing.
void unkvarrun(const char* word);

// "... element ... out of range" for an element reference whose index word `index_word`
// has the value `index`.
void element_out_of_range(const char* index_word, std::int32_t index);

}  // namespace text
