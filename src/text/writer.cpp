// writer.cpp: the text writer and pager through which every message reaches the player.
#include "text/writer.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "text/console.h"
#ifdef __EMSCRIPTEN__
#include "text/browser.h"
#endif
#include "world/settings.h"

namespace text {

std::int32_t row = 0;

namespace {

char chunk_buffer[chunk_capacity + 1];  // text gathered since the last line end
int buffer_index = 0;                   // where the next character goes
int skipping = 0;                       // inside a hidden tag; kept across calls and turns

constexpr std::size_t aligned_capacity = 254;  // aligned lines, with their "^", fit 255 characters

// True for a byte that continues a UTF-8 sequence, which takes no column of its own.
bool continues_character(char c)
{
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// The eight bytes at `at`, the first in the lowest byte of the word.
std::uint64_t eight_bytes(const char* at)
{
    std::uint64_t bytes = 0;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(&bytes, at, sizeof bytes);
    else
        for (int place = 7; place >= 0; place--)
            bytes = bytes << 8 | static_cast<unsigned char>(at[place]);
    return bytes;
}

constexpr std::uint64_t high_bits = 0x8080808080808080;  // the high bit of each of eight bytes
constexpr std::uint64_t low_bits = 0x0101010101010101;   // the low bit of each of eight bytes

// True when no byte of `text` is 0x80 or above, so that each byte is a character of its own.
// Looks at eight bytes at a time, and stops at the first 64 with such a byte: the writer asks
// this of every chunk, and text with accented letters has one near its start.
bool one_byte_characters(std::string_view text)
{
    std::uint64_t seen = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    for (; end - at >= 64; at += 64) {
        seen |= eight_bytes(at) | eight_bytes(at + 8) | eight_bytes(at + 16) |
                eight_bytes(at + 24) | eight_bytes(at + 32) | eight_bytes(at + 40) |
                eight_bytes(at + 48) | eight_bytes(at + 56);
        if (seen & high_bits) return false;
    }
    for (; end - at >= 8; at += 8) seen |= eight_bytes(at);
    for (; at < end; at++) seen |= static_cast<unsigned char>(*at);
    return (seen & high_bits) == 0;
}

// The high bit of each of the eight bytes `bytes` that continues a UTF-8 sequence: a byte
// whose high bit is set and the bit below it clear.
std::uint64_t continuing_marks(std::uint64_t bytes)
{
    return bytes & ~(bytes << 1) & high_bits;
}

// The sum of the eight bytes of `lanes`, when it is 255 at most: one multiplication gathers it
// into the top byte.
std::size_t sum_of_lanes(std::uint64_t lanes)
{
    return static_cast<std::size_t>((lanes * low_bits) >> 56);
}

// The byte offset at which the character at `position` of `text` (counted from 0) begins, or
// the size of `text` when it has no more than `position` characters. The text is looked at
// eight bytes at a time. A word of eight bytes begins at most eight characters, so while many
// are still to pass, as many words as they fill are passed with their continuing bytes counted
// in a lane for each byte and summed once. In the word where the character begins, one
// multiplication turns the starts of characters into a running count in each byte, and the
// character begins where that count first passes the characters still to pass.
std::size_t character_offset(std::string_view text, std::size_t position)
{
    constexpr std::size_t words_a_sum = 31;    // so that the lanes' sum stays within a byte
    constexpr std::size_t fewest_passed = 32;  // fewer are looked into word by word: a pass
                                               // would cost more in its sum than it saves
    const char* const end = text.data() + text.size();
    const char* at = text.data();
    std::size_t passing = position;  // the characters still to pass that begin at `at` or after
    while (end - at >= 8) {
        if (passing >= fewest_passed) {
            const std::size_t bytes = std::min(passing, static_cast<std::size_t>(end - at));
            const std::size_t words = std::min(bytes / 8, words_a_sum);
            const char* const stop = at + 8 * words;
            std::uint64_t lanes = 0;
            for (; at < stop; at += 8) lanes += continuing_marks(eight_bytes(at)) >> 7;
            passing -= 8 * words - sum_of_lanes(lanes);
            continue;
        }
        const std::uint64_t starts = (~continuing_marks(eight_bytes(at)) & high_bits) >> 7;
        const std::uint64_t running = starts * low_bits;  // the starts in each byte and before
        const std::size_t begun = static_cast<std::size_t>(running >> 56);
        if (begun > passing) {
            // The high bit of each byte whose running count is more than `passing`.
            const std::uint64_t past =
                ((running | high_bits) - (passing + 1) * low_bits) & high_bits;
            return static_cast<std::size_t>(at - text.data()) +
                   static_cast<std::size_t>(std::countr_zero(past)) / 8;
        }
        passing -= begun;
        at += 8;
    }
    for (; at < end; at++) {
        if (continues_character(*at)) continue;
        if (passing == 0) return static_cast<std::size_t>(at - text.data());
        passing--;
    }
    return text.size();
}

// The bytes of `text` that continue a UTF-8 sequence, counted eight at a time.
std::size_t continuing_in(std::string_view text)
{
    std::size_t count = 0;
    const char* const end = text.data() + text.size();
    const char* at = text.data();
    for (; end - at >= 8; at += 8) count += sum_of_lanes(continuing_marks(eight_bytes(at)) >> 7);
    for (; at < end; at++) count += continues_character(*at);
    return count;
}

// The byte offset of the rightmost space of `chunk` from offset `last` down to the one after
// `first`, or 0 when there is none there. A space is one byte of its own in UTF-8, so the bytes
// can be looked at back from `last` without telling the characters apart.
std::size_t rightmost_space(std::string_view chunk, std::size_t last, std::size_t first)
{
    for (std::size_t at = last; at > first; at--)
        if (chunk[at] == ' ') return at;
    return 0;
}

// break_point for text of one-byte characters, where positions are byte offsets.
std::size_t break_point_in_bytes(std::string_view chunk, std::size_t width)
{
    return chunk.size() > width ? rightmost_space(chunk, width, 0) : 0;
}

// break_point for any text: the space looked for back from the character at the width to the
// one after the character at position 0 (which stray continuing bytes may precede).
std::size_t break_point_in_characters(std::string_view chunk, std::size_t width)
{
    const std::size_t last = character_offset(chunk, width);
    if (last == chunk.size()) return 0;
    std::size_t first = 0;
    while (continues_character(chunk[first])) first++;
    return rightmost_space(chunk, last, first);
}

// True when the next line end fills the screen and brings the pager.
bool pager_due()
{
    return row + 1 == world::settings.screen_depth - 1;
}

void pause_full_screen();

void scroll()
{
    const bool due = pager_due();
    row++;
    if (due) pause_full_screen();
}

// The bookkeeping of a line end, once its line feed is in the stream: the chunk emptied, the
// line counted.
void line_written()
{
    buffer_index = 0;
    chunk_buffer[0] = '\0';
    scroll();
}

// Word-wrap the chunk at the screen width and write it, each line ended as newline ends it.
// The chunk is taken out first: the pager may fire between lines and write its own prompt
// through the writer, and the rest of this chunk must survive that. It is taken out onto the
// stack, so writing needs no memory: the out-of-memory message comes through here.
//
// The line feed of each line takes the place of the space at its break, which is not written,
// or of the terminator after the last line, so the wrapped lines stand one after another in
// `rest` and go out in one write: the lines gathered so far are written before a line end that
// brings the pager, and the rest after the last line.
void output_text()
{
    char rest[chunk_capacity + 1];
    const std::size_t size = static_cast<std::size_t>(buffer_index);
    std::memcpy(rest, chunk_buffer, size);
    buffer_index = 0;
    chunk_buffer[0] = '\0';

    const std::size_t width = static_cast<std::size_t>(world::settings.screen_width);
    // Most text is ASCII throughout: then every line breaks by byte offsets.
    const bool one_byte = one_byte_characters({rest, size});
    std::size_t start = 0;    // where the line to break begins
    std::size_t written = 0;  // how much of `rest` is written
    auto end_line_at = [&](std::size_t feed) {
        rest[feed] = '\n';
        if (pager_due()) {
            write_output(rest + written, feed + 1 - written);
            written = feed + 1;
        }
        line_written();
    };
    // A loop of its own for each way of breaking, so that the one by bytes stays as tight as
    // when it was the only one.
    auto end_lines = [&](auto break_point_of) {
        for (;;) {
            const std::size_t split = break_point_of({rest + start, size - start}, width);
            if (split == 0) return;
            end_line_at(start + split);
            start += split + 1;
        }
    };
    if (one_byte)
        end_lines([](std::string_view line, std::size_t columns) {
            return break_point_in_bytes(line, columns);
        });
    else
        end_lines([](std::string_view line, std::size_t columns) {
            return break_point_in_characters(line, columns);
        });
    end_line_at(size);
    write_output(rest + written, size + 1 - written);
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

// `text` without its markup, centred at the screen width, as an aligned line.
std::string centred_line(const char* text)
{
    std::string stripped = strip_tags(text);
    std::size_t width = static_cast<std::size_t>(world::settings.screen_width);
    std::size_t length = characters_in(stripped);
    std::size_t padding = length <= width ? (width - length) / 2 : 0;
    return aligned_line(padding, stripped);
}

// The pager's prompt, as an aligned line.
std::string pager_prompt()
{
    return centred_line("---[PRESS ENTER]---");
}

// The markup characters, which end a run of plain text.
constexpr const char* markup_characters = "<>^~";

// The one decoder of the markup: "<" opens a hidden tag that the next ">" closes, a ">"
// outside a tag is dropped, "~" stands for a double quote and "^" ends the line (`end_line`);
// `put` gets every other character, in runs: a pointer and a length of plain text, which
// stand in `text` itself except for the double quote of a "~". `hidden` is the tag state,
// which the caller keeps.
template <typename Put, typename End>
void decode_markup(const char* text, int& hidden, Put put, End end_line)
{
    static constexpr char quote = '"';
    const char* c = text;
    for (;;) {
        if (hidden) {
            c = std::strchr(c, '>');
            if (c == nullptr) return;
            hidden = 0;
            c++;
            continue;
        }
        const std::size_t run = std::strcspn(c, markup_characters);
        if (run > 0) put(c, run);
        c += run;
        switch (*c) {
        case '\0': return;
        case '<': hidden = 1; break;
        case '>': break;
        case '^': end_line(); break;
        case '~': put(&quote, 1); break;
        }
        c++;
    }
}

// Append `length` characters to the chunk. A full chunk is written out when one more
// character comes: an overlong paragraph is written as it fills.
void put_in_chunk(const char* run, std::size_t length)
{
    while (length > 0) {
        if (buffer_index == chunk_capacity) output_text();
        const std::size_t room = static_cast<std::size_t>(chunk_capacity - buffer_index);
        const std::size_t part = std::min(length, room);
        std::memcpy(chunk_buffer + buffer_index, run, part);
        buffer_index += static_cast<int>(part);
        chunk_buffer[buffer_index] = '\0';
        run += part;
        length -= part;
    }
}

}  // namespace

std::size_t break_point(std::string_view chunk, std::size_t width)
{
    // As the writer takes it: by bytes where every byte is a character of its own.
    if (one_byte_characters(chunk)) return break_point_in_bytes(chunk, width);
    return break_point_in_characters(chunk, width);
}

std::size_t characters_in(std::string_view text)
{
    return text.size() - continuing_in(text);
}

void write_text(const char* text)
{
    follow_terminal_size();
    decode_markup(text, skipping, put_in_chunk, output_text);
}

void newline()
{
    write_output("\n", 1);
    line_written();
}

void more()
{
    std::string line = pager_prompt();
    write_text(line.c_str());
    line.back() = '\n';  // as its "^" ended it on the screen
    read_key(line);
    row = 0;
}

namespace {

// The pager at a full screen. In the browser the prompt is written and the page holds what
// follows it until the player's key, while the program goes on: the writer never waits there,
// so neither it nor anything that writes is on Asyncify's path to a wait (scripts/web).
void pause_full_screen()
{
#ifdef __EMSCRIPTEN__
    write_text(pager_prompt().c_str());
    browser_page_break();
    row = 0;
#else
    more();
#endif
}

}  // namespace

void clrscrn()
{
#ifdef __EMSCRIPTEN__
    // The page clears its own view, keeping the earlier text above the new.
    browser_clear_view();
#else
    // Counted wide: the depth has no upper bound, and depth + 1 must not overflow.
    follow_terminal_size();
    for (std::int64_t line = 0; line <= world::settings.screen_depth; line++) write_output("\n", 1);
#endif
}

void write_right(const char* text)
{
    std::size_t length = characters_in(text);
    std::size_t width = static_cast<std::size_t>(world::settings.screen_width);
    std::size_t padding = length < width ? width - length : 0;
    write_text(aligned_line(padding, text).c_str());
}

void write_centred(const char* text)
{
    write_text(centred_line(text).c_str());
}

std::string strip_tags(const char* text)
{
    std::string stripped;
    int hidden = 0;  // a tag state of its own: the writer's `skipping` is not touched
    decode_markup(
        text, hidden,
        [&stripped](const char* run, std::size_t length) { stripped.append(run, length); }, [] {});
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
