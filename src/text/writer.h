// writer.h: the text writer: markup, word wrap at the screen width, line counting and the pager.
#pragma once

#include <cstdint>

namespace text {

constexpr int chunk_capacity = 4095;

extern std::int32_t row;                      // lines ended since the last reset; drives the pager

// Apply the markup to `text` and gather it into the chunk; each "^" writes the chunk out.
void write_text(const char* text);

// End the current line: a line feed, the chunk emptied (its text dropped), the line counted.
void newline();

// The pager's pause: a centred prompt, then one character from the keyboard.
void more();

// Clear the screen: screen_depth + 1 line feeds written directly.
void clrscrn();

// Write `text` right-aligned on a line of its own.
void write_right(const char* text);

// Write `text` without its markup, centred on a line of its own.
void write_centred(const char* text);

// The text without markup, in temp_buffer.
const char* strip_tags(const char* text);

// Forget the chunk and the hidden-tag state (for tests and a fresh start).
void reset_writer();

}  // namespace text
