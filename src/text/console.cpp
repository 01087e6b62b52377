// console.cpp: keyboard reading and direct output on the standard streams.
#include "text/console.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser, standard input is fed from the page's input line. This waits, with the
// program's stack set aside by Asyncify, until the page holds a typed line that has not been
// read yet (Module.narvWaitForInput is the page's own).
EM_ASYNC_JS(void, narv_wait_for_input, (), { await Module.narvWaitForInput(); });
#endif

namespace text {

namespace {

// Flushes standard output, so the question or prompt is shown, and makes sure that the
// keyboard read that follows finds a character or the end of input. A terminal blocks in the
// read itself; in the browser the page is asked for a line first. Standard input is unbuffered
// there, so every character not yet read stays with the page, which then knows whether one is
// waiting.
void await_keyboard()
{
    std::fflush(stdout);
#ifdef __EMSCRIPTEN__
    static const bool unbuffered = std::setvbuf(stdin, nullptr, _IONBF, 0) == 0;
    (void)unbuffered;
    narv_wait_for_input();
#endif
}

}  // namespace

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
    await_keyboard();
    return read_line(stdin, buffer, capacity);
}

bool read_key()
{
    await_keyboard();
    return std::getchar() != EOF;
}

}  // namespace text
