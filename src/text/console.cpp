// console.cpp: keyboard reading and direct output on the standard streams.
#include "text/console.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
// In the browser, standard input is fed from the page's input line (text/browser).
#include "text/browser.h"
#endif

namespace text {

bool (*keyboard_observer)(bool single_key) = nullptr;

namespace {

// Flushes standard output, so the question or prompt is shown, and makes sure that the
// keyboard read that follows finds a character or the end of input. A terminal blocks in the
// read itself; in the browser the page is asked for a line (or for the pager's one key, when
// `single_key`) first, and hands over its screen size with it. Standard input is unbuffered
// there, so every character not yet read stays with the page, which then knows whether one is
// waiting.
void await_keyboard([[maybe_unused]] bool single_key)
{
    std::fflush(stdout);
#ifdef __EMSCRIPTEN__
    static const bool unbuffered = std::setvbuf(stdin, nullptr, _IONBF, 0) == 0;
    (void)unbuffered;
    browser_wait_for_keyboard(single_key);
#endif
}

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

void print_direct(const char* text)
{
    std::fputs(text, stdout);
}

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
    if (keyboard_observer) keyboard_observer(false);
    await_keyboard(false);
    return read_bounded(stdin, buffer, capacity, &keyboard);
}

bool read_key()
{
    if (keyboard_observer && keyboard_observer(true)) return true;
    await_keyboard(true);
    int c = std::getchar();
    if (c == EOF) return false;
    keyboard.keeps(static_cast<unsigned char>(c));
    return true;
}

}  // namespace text
