// console.cpp: keyboard reading and direct output on the standard streams.
#include "text/console.h"

#include <cstdio>

namespace text {

bool (*keyboard_observer)(bool single_key) = nullptr;

void print_direct(const char* text)
{
    std::fputs(text, stdout);
}

bool read_line(std::FILE* stream, char* buffer, std::size_t capacity)
{
    std::size_t length = 0;
    // Read like a bounded line read: stop after a line feed or when the buffer is full.
    while (length + 1 < capacity) {
        int c = std::getc(stream);
        if (c == EOF) {
            buffer[length] = '\0';
            return false;
        }
        // Lines are read as text: a carriage return before a line feed is no part of the
        // line, and takes no room in it.
        if (c == '\r') {
            int next = std::getc(stream);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                std::ungetc(next, stream);
        }
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    return true;
}

bool read_keyboard_line(char* buffer, std::size_t capacity)
{
    if (keyboard_observer) keyboard_observer(false);
    std::fflush(stdout);
    return read_line(stdin, buffer, capacity);
}

bool read_key()
{
    if (keyboard_observer && keyboard_observer(true)) return true;
    std::fflush(stdout);
    return std::getchar() != EOF;
}

}  // namespace text
