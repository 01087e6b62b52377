// writer.cpp: the text writer and pager through which every message reaches the player.
#include "text/writer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "text/console.h"
#include "world/settings.h"

namespace text {

std::int32_t row = 0;

namespace {

char chunk_buffer[chunk_capacity + 1];  // text gathered since the last line end
int buffer_index = 0;                   // where the next character goes
int skipping = 0;                       // inside a hidden tag; kept across calls and turns

constexpr std::size_t aligned_capacity = 254;  // aligned lines, with their "^", fit 255 characters

void scroll()
{
    row++;
    if (row == world::screen_depth - 1) more();
}

void write_span(const char* start, std::size_t length)
{
    std::fwrite(start, 1, length, stdout);
}

// Word-wrap the chunk at the screen width and write it, each line ended by newline. The chunk
// is taken out first: the pager may fire between lines and write its own prompt through the
// writer, and the rest of this chunk must survive that. It is taken out onto the stack, so
// writing needs no memory: the out-of-memory message comes through here.
void output_text()
{
    char rest[chunk_capacity];
    const std::size_t size = static_cast<std::size_t>(buffer_index);
    std::memcpy(rest, chunk_buffer, size);
    buffer_index = 0;
    chunk_buffer[0] = '\0';

    const std::size_t width = static_cast<std::size_t>(world::screen_width);
    std::size_t start = 0;
    for (;;) {
        std::string_view line(rest + start, size - start);
        std::size_t split = break_point(line, width);
        if (split == 0) {
            write_span(line.data(), line.size());
            newline();
            return;
        }
        write_span(line.data(), split);
        newline();
        start += split + 1;
    }
}

// An aligned line with its closing "^": the padding, then the text. Aligned lines are kept to
// 254 characters, so on a screen wider than that the padding shrinks to fit; the text itself is
// never cut, and one that alone passes 254 characters goes out unpadded and wrapped.
std::string aligned_line(std::size_t padding, std::string_view text)
{
    std::size_t room = text.size() < aligned_capacity ? aligned_capacity - text.size() : 0;
    std::string line(std::min(padding, room), ' ');
    line += text;
    line += '^';
    return line;
}

// The one decoder of the markup: "<" opens a hidden tag that the next ">" closes, a ">"
// outside a tag is dropped, "~" stands for a double quote and "^" ends the line (`end_line`);
// `put` gets every other character. `hidden` is the tag state, which the caller keeps.
template <typename Put, typename End>
void decode_markup(const char* text, int& hidden, Put put, End end_line)
{
    for (const char* c = text; *c != '\0'; c++) {
        if (hidden) {
            if (*c == '>') hidden = 0;
            continue;
        }
        switch (*c) {
        case '<': hidden = 1; break;
        case '>': break;
        case '^': end_line(); break;
        case '~': put('"'); break;
        default: put(*c); break;
        }
    }
}

void put_in_chunk(char c)
{
    if (buffer_index == chunk_capacity) output_text();  // an overlong paragraph is written as it fills
    chunk_buffer[buffer_index++] = c;
    chunk_buffer[buffer_index] = '\0';
}

}  // namespace

std::size_t break_point(std::string_view chunk, std::size_t width)
{
    if (chunk.size() <= width) return 0;
    for (std::size_t position = width; position >= 1; position--)
        if (chunk[position] == ' ') return position;
    return 0;
}

void write_text(const char* text)
{
    decode_markup(text, skipping, [](char c) { put_in_chunk(c); }, [] { output_text(); });
}

void newline()
{
    std::fputc('\n', stdout);
    buffer_index = 0;
    chunk_buffer[0] = '\0';
    scroll();
}

void more()
{
    write_centred("---[PRESS ENTER]---");
    read_key();
    row = 0;
}

void clrscrn()
{
    // Counted wide: the depth has no upper bound, and depth + 1 must not overflow.
    for (std::int64_t line = 0; line <= world::screen_depth; line++) std::fputc('\n', stdout);
}

void write_right(const char* text)
{
    std::size_t length = std::strlen(text);
    std::size_t width = static_cast<std::size_t>(world::screen_width);
    std::size_t padding = length < width ? width - length : 0;
    write_text(aligned_line(padding, text).c_str());
}

void write_centred(const char* text)
{
    std::string stripped = strip_tags(text);
    std::size_t width = static_cast<std::size_t>(world::screen_width);
    std::size_t padding = stripped.size() <= width ? (width - stripped.size()) / 2 : 0;
    write_text(aligned_line(padding, stripped).c_str());
}

std::string strip_tags(const char* text)
{
    std::string stripped;
    int hidden = 0;  // a tag state of its own: the writer's `skipping` is not touched
    decode_markup(text, hidden, [&stripped](char c) { stripped += c; }, [] {});
    return stripped;
}

void reset_writer()
{
    buffer_index = 0;
    chunk_buffer[0] = '\0';
    skipping = 0;
    row = 0;
}

}  // namespace text
