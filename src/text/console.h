// console.h: the one place that reads the keyboard and writes directly to standard output.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace text {

// At a terminal (standard input and standard output both one): keep its settings, take the
// screen size from it (where the configuration sets none) and follow its changes, read the
// pager's key without Enter, and edit lines with the line editor where the build has one.
// Elsewhere (pipes, files, narv-test's runs, the browser) the keyboard is read plainly.
// Called once at start-up by control::play.
void start_console();

// At a terminal with the line editor, keep the commands typed for Up and Down in the file
// `path`, also for the sessions to come.
void keep_history(const std::string& path);

// Write `text` directly to standard output, bypassing the text writer.
void print_direct(const char* text);

// Write `size` bytes of `data` to standard output, and to the transcript when there is one:
// the one way out to the screen, for the text writer and for direct output. Asks for no memory.
void write_output(const char* data, std::size_t size);

// Show the typed line again, as the configuration's echo asks: on the screen only, as the
// transcript has the line as typed already.
void echo_typed(const char* line);

// From now on copy everything shown and everything typed (the answers to questions too; not
// the pager's key) to the end of the file `name`. False when it cannot be opened.
bool start_transcript(const char* name);

// Take the terminal's size into the screen size when it has changed since the last look
// (and the configuration sets no size of its own). The writer asks before each text.
void follow_terminal_size();

// What the keyboard sends that never reaches a line: control characters other than the line
// feed and the tab (bytes 0-8, 11-31 and 127), and escape sequences whole (ESC, then "[" or
// "O", then parameter bytes, up to and including the final byte), as arrow and function keys
// send them. It is fed one byte at a time, so a sequence may span reads.
struct typed_filter {
    // True when byte `c` belongs in the line; advances through an escape sequence.
    bool keeps(unsigned char c);

    enum class place { text, escape, sequence };
    place at = place::text;  // where the bytes fed so far have left the filter
};

// Read one line of at most capacity-1 characters from `stream` into `buffer`; a longer line
// stays in the stream for the next read. A carriage return before the line feed is dropped.
// Returns false when the read reached the end of the stream, even after some characters; the
// buffer then holds what was read.
bool read_line(std::FILE* stream, char* buffer, std::size_t capacity);

// Read one keyboard line into `buffer` like read_line, flushing standard output first. What
// the typed filter drops takes no room, so a long line is cut into the same pieces as when
// it was typed without control keys.
bool read_keyboard_line(char* buffer, std::size_t capacity);

// Read an answer to a question like read_keyboard_line; the rest of a line longer than the
// buffer is read and dropped, so no part of an answer is ever run as a command.
bool read_answer(char* buffer, std::size_t capacity);

// Read a single character from the keyboard, flushing standard output first; at a terminal
// one key, without Enter, and `shown`, the line that asks for it with its line feed, is shown
// again when the program goes on after a stop. Returns false at the end of input.
bool read_key(std::string_view shown);

// Scripted play, for narv-test; the console program never sets it. While set, it is called
// before every keyboard read: with false before a line is read (the line is then read from
// standard input as usual), with true before the pager's single key. For the key, a true
// result counts as the key pressed and nothing is read, so a pause never takes a character
// of the next typed line.
extern bool (*keyboard_observer)(bool single_key);

}  // namespace text
