// console.cpp: keyboard reading and direct output on the standard streams.
#include "text/console.h"

#include <cstdio>

namespace text {

void print_direct(const char* text)
{
    std::fputs(text, stdout);
}

namespace {

// The keyboard's filter. It lives as long as the input: an escape sequence begun by the
// pager's key or at the end of one read is dropped whole at the next.
typed_filter keyboard;

// The next character of a text line from `stream`: a carriage return before a line feed is
// no part of the line, so the pair reads as the line feed.
int next_line_char(std::FILE* stream)
{
    int c = std::getc(stream);
    if (c == '\r') {
        int next = std::getc(stream);
        if (next == '\n')
            c = '\n';
        else if (next != EOF)
            std::ungetc(next, stream);
    }
    return c;
}

// read_line, with the characters that `filter` drops (when there is one) taking no room.
bool read_bounded(std::FILE* stream, char* buffer, std::size_t capacity, typed_filter* filter)
{
    std::size_t length = 0;
    // Read like a bounded line read: stop after a line feed or when the buffer is full.
    while (length + 1 < capacity) {
        int c = next_line_char(stream);
        if (c == EOF) {
            buffer[length] = '\0';
            return false;
        }
        if (filter != nullptr && !filter->keeps(static_cast<unsigned char>(c))) continue;
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    return true;
}

bool is_dropped_control(unsigned char c)
{
    return (c < 32 && c != '\n' && c != '\t') || c == 127;
}

}  // namespace

bool typed_filter::keeps(unsigned char c)
{
    constexpr unsigned char escape = 27;
    if (at == place::escape) {
        at = place::text;
        if (c == '[' || c == 'O') {
            at = place::sequence;
            return false;
        }
    } else if (at == place::sequence) {
        if (c >= 0x20 && c <= 0x3f) return false;  // parameter and intermediate bytes
        at = place::text;
        if (c >= 0x40 && c <= 0x7e) return false;  // the final byte
        // Anything else ends a broken sequence and stands for itself.
    }
    if (c == escape) {
        at = place::escape;
        return false;
    }
    return !is_dropped_control(c);
}

bool read_line(std::FILE* stream, char* buffer, std::size_t capacity)
{
    return read_bounded(stream, buffer, capacity, nullptr);
}

bool read_keyboard_line(char* buffer, std::size_t capacity)
{
    std::fflush(stdout);
    return read_bounded(stdin, buffer, capacity, &keyboard);
}

bool read_key()
{
    std::fflush(stdout);
    int c = std::getchar();
    if (c == EOF) return false;
    keyboard.keeps(static_cast<unsigned char>(c));
    return true;
}

}  // namespace text
