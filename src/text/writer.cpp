// writer.cpp: the text writer and pager through which every message reaches the player.
#include "text/writer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "control/config.h"
#include "text/console.h"
#include "world/fields.h"
#include "world/world.h"

namespace text {

std::int32_t row = 0;

namespace {

char chunk_buffer[chunk_capacity + 1];  // text gathered since the last line end
int buffer_index = 0;                   // where the next character goes
int skipping = 0;                       // inside a hidden tag; kept across calls and turns

constexpr int aligned_capacity = 254;   // aligned lines, with their "^", fit 255 characters

void scroll()
{
    row++;
    if (row == control::screen_depth - 1) more();
}

void write_span(const char* start, std::size_t length)
{
    std::fwrite(start, 1, length, stdout);
}

// Word-wrap the chunk at the screen width and write it, each line ended by newline. The chunk
// is taken out first: the pager may fire between lines and write its own prompt through the
// writer, and the rest of this chunk must survive that.
void output_text()
{
    std::string rest(chunk_buffer, buffer_index);
    buffer_index = 0;
    chunk_buffer[0] = '\0';

    const std::size_t width = static_cast<std::size_t>(control::screen_width);
    std::size_t start = 0;
    for (;;) {
        std::size_t length = rest.size() - start;
        if (length <= width) {
            write_span(rest.data() + start, length);
            newline();
            return;
        }
        std::size_t split = 0;
        for (std::size_t position = width; position >= 1; position--) {
            if (rest[start + position] == ' ') {
                split = position;
                break;
            }
        }
        if (split == 0) {
            write_span(rest.data() + start, length);
            newline();
            return;
        }
        write_span(rest.data() + start, split);
        newline();
        start += split + 1;
    }
}

void put_in_chunk(char c)
{
    if (buffer_index == chunk_capacity) output_text();  // an overlong paragraph is written as it fills
    chunk_buffer[buffer_index++] = c;
    chunk_buffer[buffer_index] = '\0';
}

}  // namespace

void write_text(const char* text)
{
    for (const char* c = text; *c != '\0'; c++) {
        if (skipping) {
            if (*c == '>') skipping = 0;
            continue;
        }
        switch (*c) {
        case '<': skipping = 1; break;
        case '>': break;
        case '^': output_text(); break;
        case '~': put_in_chunk('"'); break;
        default: put_in_chunk(*c); break;
        }
    }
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
    for (int line = 0; line <= control::screen_depth; line++) std::fputc('\n', stdout);
}

void write_right(const char* text)
{
    std::size_t length = std::strlen(text);
    if (length > aligned_capacity) length = aligned_capacity;
    std::size_t width = static_cast<std::size_t>(control::screen_width);
    std::string line(length < width ? width - length : 0, ' ');
    line.append(text, length);
    if (line.size() > aligned_capacity) line.resize(aligned_capacity);
    line += '^';
    write_text(line.c_str());
}

void write_centred(const char* text)
{
    std::string stripped = strip_tags(text);
    std::size_t width = static_cast<std::size_t>(control::screen_width);
    std::string line;
    if (stripped.size() <= width) line.assign((width - stripped.size()) / 2, ' ');
    line += stripped;
    if (line.size() > aligned_capacity) line.resize(aligned_capacity);
    line += '^';
    write_text(line.c_str());
}

const char* strip_tags(const char* text)
{
    int hidden = 0;
    std::size_t length = 0;
    for (const char* c = text; *c != '\0' && length < world::temp_capacity; c++) {
        if (hidden) {
            if (*c == '>') hidden = 0;
            continue;
        }
        switch (*c) {
        case '<': hidden = 1; break;
        case '>':
        case '^': break;
        case '~': world::temp_buffer[length++] = '"'; break;
        default: world::temp_buffer[length++] = *c; break;
        }
    }
    world::temp_buffer[length] = '\0';
    return world::temp_buffer;
}

void reset_writer()
{
    buffer_index = 0;
    chunk_buffer[0] = '\0';
    skipping = 0;
    row = 0;
}

}  // namespace text
