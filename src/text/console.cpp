// console.cpp: keyboard reading and direct output on the standard streams; at a terminal the
// line editor, the one-key pager and the terminal's size.
#include "text/console.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "text/line_editor.h"
#include "text/terminal.h"
#include "world/settings.h"

#ifdef __EMSCRIPTEN__
// In the browser, standard input is fed from the page's input line (text/browser).
#include "text/browser.h"
#endif

namespace text {

bool (*keyboard_observer)(bool single_key) = nullptr;

namespace {

// The keyboard's filter. It lives as long as the input: an escape sequence begun by the
// pager's key or at the end of one read is dropped whole at the next.
typed_filter keyboard;

/* The line on the screen that the next keyboard read continues: what was written after the
   last line feed. The line editor draws it again as its prompt. Written by write_output. */
constexpr std::size_t prompt_capacity = 255;
char prompt_line[prompt_capacity + 1];
std::size_t prompt_length = 0;
bool prompt_whole = true;                     // false when the line outgrew prompt_line

/* The copy of the session that the configuration's transcript key asks for. */
std::FILE* transcript = nullptr;
char transcript_buffer[4096];                 // its own, so copying asks for no memory

// Copy `size` bytes of `data` to the transcript, when there is one.
void record(const char* data, std::size_t size)
{
    if (transcript != nullptr) std::fwrite(data, 1, size, transcript);
}

// Write to the screen, keeping track of the line the next keyboard read continues. Only the
// last prompt_capacity + 1 bytes are looked at: a line that begins before them is too long to
// keep whichever way.
void write_screen(const char* data, std::size_t size)
{
    std::fwrite(data, 1, size, stdout);
    const std::size_t reach = std::min(size, prompt_capacity + 1);
    std::size_t tail = 0;  // the bytes after the last line feed
    while (tail < reach && data[size - 1 - tail] != '\n') tail++;
    if (tail < reach) {
        prompt_length = 0;
        prompt_whole = true;
    }
    if (tail > prompt_capacity - prompt_length) {
        prompt_whole = false;
        return;
    }
    std::memcpy(prompt_line + prompt_length, data + size - tail, tail);
    prompt_length += tail;
    prompt_line[prompt_length] = '\0';
}

// The player's Enter ends the line on the screen.
void line_typed()
{
    prompt_length = 0;
    prompt_line[0] = '\0';
    prompt_whole = true;
}

/* The line editor's side of the keyboard, at a terminal where the build has one. */
bool editing = false;                         // lines come from the line editor
std::string edited;                           // the line the editor gave, handed on in pieces
std::size_t edited_read = 0;                  // how much of `edited` has been handed on
bool keyboard_ended = false;                  // the editor met the end of input

// Flushes standard output, so the question or prompt is shown, and makes sure that the
// keyboard read that follows finds a character or the end of input. The line editor draws its
// prompt after the text and flushes them together before it waits, so a command's answer and
// the prompt go out in one write. A terminal blocks in the read itself; in the browser the page
// is asked for a line (or for the pager's one key, when `single_key`) first, and hands over its
// screen size with it. Standard input is unbuffered there, so every character not yet read
// stays with the page, which then knows whether one is waiting.
void await_keyboard(bool single_key)
{
    if (!editing || single_key) std::fflush(stdout);
    if (transcript != nullptr) std::fflush(transcript);
#ifdef __EMSCRIPTEN__
    static const bool unbuffered = std::setvbuf(stdin, nullptr, _IONBF, 0) == 0;
    (void)unbuffered;
    browser_wait_for_keyboard(single_key);
#endif
}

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

// The next typed character: from the line editor's line, asking it for the next one when the
// last is used up, or from standard input. A command line is remembered for Up and Down.
int next_typed_char(bool command)
{
    if (!editing) return next_line_char(stdin);
    if (edited_read == edited.size()) {
        const char* prompt = prompt_whole ? prompt_line : "";
        if (keyboard_ended || !line_editor::read(prompt, edited, command)) {
            keyboard_ended = true;
            return EOF;
        }
        edited_read = 0;
    }
    return static_cast<unsigned char>(edited[edited_read++]);
}

// read_line's loop over the characters that `next` gives (EOF at the end), with the
// characters that `keeps` refuses taking no room.
template <typename Next, typename Keeps>
bool read_bounded(char* buffer, std::size_t capacity, Next next, Keeps keeps)
{
    std::size_t length = 0;
    // Read like a bounded line read: stop after a line feed or when the buffer is full.
    while (length + 1 < capacity) {
        int c = next();
        if (c == EOF) {
            buffer[length] = '\0';
            return false;
        }
        if (!keeps(static_cast<unsigned char>(c))) continue;
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    return true;
}

// Read a keyboard line as read_keyboard_line says.
bool read_typed_line(char* buffer, std::size_t capacity, bool command)
{
    if (keyboard_observer) keyboard_observer(false);
    await_keyboard(false);
    const bool read = read_bounded(
        buffer, capacity, [command] { return next_typed_char(command); },
        [](unsigned char c) { return keyboard.keeps(c); });
    record(buffer, std::strlen(buffer));
    line_typed();
    return read;
}

bool is_dropped_control(unsigned char c)
{
    return (c < 32 && c != '\n' && c != '\t') || c == 127;
}

// Take the terminal's size into the screen size. A line as wide as the terminal would move
// the cursor past its edge, and the pager's prompt and the cursor line below it take a row,
// so the text gets one column and one row less than the terminal has.
void take_terminal_size()
{
    const terminal::size_type size = terminal::size();
    if (size.columns == 0) return;
    world::settings_type& chosen = world::settings;
    const std::int32_t width = chosen.width_given ? chosen.screen_width : size.columns - 1;
    const std::int32_t depth = chosen.depth_given ? chosen.screen_depth : size.rows - 1;
    chosen.screen_width = width;
    chosen.screen_depth = depth;
    world::clamp_screen_size(chosen);
}

}  // namespace

void start_console()
{
    terminal::start();
    if (!terminal::active) return;
    take_terminal_size();
    editing = line_editor::start();
    // Without the line editor, standard input is read a character at a time, so that what the
    // terminal holds typed beyond the line stays there for the pager's key.
    if (!editing) std::setvbuf(stdin, nullptr, _IONBF, 0);
}

void keep_history(const std::string& path)
{
    if (editing) line_editor::keep_history(path);
}

void print_direct(const char* text)
{
    write_output(text, std::strlen(text));
}

void write_output(const char* data, std::size_t size)
{
    write_screen(data, size);
    record(data, size);
}

void echo_typed(const char* line)
{
    write_screen(line, std::strlen(line));
}

bool start_transcript(const char* name)
{
    transcript = std::fopen(name, "ae");
    if (transcript == nullptr) return false;
    std::setvbuf(transcript, transcript_buffer, _IOFBF, sizeof transcript_buffer);
    return true;
}

void follow_terminal_size()
{
    if (terminal::active && terminal::resized()) take_terminal_size();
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
    return read_bounded(
        buffer, capacity, [stream] { return next_line_char(stream); }, [](unsigned char) { return true; });
}

bool read_keyboard_line(char* buffer, std::size_t capacity)
{
    return read_typed_line(buffer, capacity, true);
}

bool read_answer(char* buffer, std::size_t capacity)
{
    if (!read_typed_line(buffer, capacity, false)) return false;
    const std::size_t length = std::strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\n') return true;
    // The rest of the line belongs to the answer: it is read and dropped.
    for (int c = next_typed_char(false); c != EOF; c = next_typed_char(false)) {
        if (!keyboard.keeps(static_cast<unsigned char>(c))) continue;
        const char kept = static_cast<char>(c);
        record(&kept, 1);
        if (c == '\n') break;
    }
    return true;
}

bool read_key(std::string_view shown)
{
    if (keyboard_observer && keyboard_observer(true)) return true;
    await_keyboard(true);
    if (terminal::active) return terminal::read_key(shown) >= 0;
    int c = std::getchar();
    if (c == EOF) return false;
    keyboard.keeps(static_cast<unsigned char>(c));
    return true;
}

}  // namespace text
