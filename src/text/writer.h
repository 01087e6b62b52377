// writer.h: the text writer: markup, word wrap at the screen width, line counting and the pager.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

constexpr int chunk_capacity = 4095;

extern std::int32_t row;                      // lines ended since the last reset; drives the pager.
                                              // The turn loop and the questions set it to 0

// Where a chunk breaks when it is written at `width` characters a line: the byte offset of
// the rightmost space at character positions width down to 1, or 0 when the chunk is written
// whole on one line (it fits the width, or no space stands in positions 1 to width). A UTF-8
// sequence is one character. The space at the break is dropped and the rest, from the byte
// after it, is broken by the same rule.
std::size_t break_point(std::string_view chunk, std::size_t width);

// The number of characters in `text`, a UTF-8 sequence counted as one.
std::size_t characters_in(std::string_view text);

// Apply the markup to `text` and gather it into the chunk; each "^" writes the chunk out.
void write_text(const char* text);

// End the current line: a line feed, the chunk emptied (its text dropped), the line counted.
void newline();

// The pager's pause: a centred prompt, then one character from the keyboard.
void more();

// Clear the screen: the screen depth + 1 line feeds written directly; in the browser the page
// clears its view instead.
void clrscrn();

// Write `text` right-aligned on a line of its own.
void write_right(const char* text);

// Write `text` without its markup, centred on a line of its own.
void write_centred(const char* text);

// The text without markup: "^" and every ">" dropped, hidden tags dropped (starting outside a
// tag), "~" turned into a double quote. Whole, however long, so a centred text is never cut.
std::string strip_tags(const char* text);

// Forget the chunk and the hidden-tag state (for tests and a fresh start).
void reset_writer();

}  // namespace text
