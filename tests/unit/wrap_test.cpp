// wrap_test.cpp: where the text writer breaks a chunk that is wider than the screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "text/writer.h"

namespace {

// A result of 0 means "no break", so a space at position 0 cannot be told from none and does not
// count as a place to break.
struct BreakCase {
    const char* name;
    std::string chunk;
    std::size_t width;
    std::size_t expected;  // 0: written whole on one line
};

class BreakPoint : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakPoint, IsTheRightmostSpaceWithinTheWidth)
{
    const BreakCase& c = GetParam();
    EXPECT_EQ(text::break_point(c.chunk, c.width), c.expected) << '"' << c.chunk << '"';
}

// With a width of 30, whatever follows a29 sits at index 29 and whatever follows a30 at index 30,
// the last position that is looked at.
const std::string a29(29, 'a');
const std::string a30(30, 'a');

// Text of characters that take two, three and four bytes in UTF-8.
std::string repeated(const char* character, int count)
{
    std::string text;
    for (int n = 0; n < count; n++) text += character;
    return text;
}
const std::string e29 = repeated("\xc3\xa9", 29);        // e with an acute accent
const std::string e30 = repeated("\xc3\xa9", 30);
const std::string euro10 = repeated("\xe2\x82\xac", 10);  // the euro sign
const std::string clef10 = repeated("\xf0\x9d\x84\x9e", 10);  // a musical clef

INSTANTIATE_TEST_SUITE_P(
    Chunks, BreakPoint,
    testing::Values(
        BreakCase{"empty", "", 30, 0},
        BreakCase{"exactly_the_width_with_spaces", "abcdefghij abcdefghij abcdefgh", 30, 0},
        BreakCase{"exactly_the_width_ending_in_a_space", a29 + " ", 30, 0},
        BreakCase{"space_at_the_width", a30 + " rest", 30, 30},
        BreakCase{"space_at_the_width_is_the_last_character", a30 + " ", 30, 30},
        BreakCase{"space_just_past_the_width_is_not_looked_at", a30 + "a b", 30, 0},
        BreakCase{"rightmost_of_several_spaces", "aaaa bbbb cccc dddd eeee ffff gggg", 30, 29},
        BreakCase{"run_of_spaces_breaks_at_its_rightmost_within_width", a29 + "   bbbbb", 30, 30},
        BreakCase{"no_space_at_all", std::string(41, 'b'), 30, 0},
        BreakCase{"space_at_position_one_breaks", "a " + std::string(40, 'b'), 30, 1},
        BreakCase{"space_at_position_zero_never_breaks", " " + std::string(40, 'y'), 30, 0},
        BreakCase{"one_past_the_width_without_spaces", std::string(31, 'x'), 30, 0},
        BreakCase{"default_width", std::string(79, 'x') + " y", 79, 79},
        BreakCase{"wide_screen", std::string(299, 'x') + " " + std::string(10, 'y'), 300, 299},
        // A UTF-8 sequence is one character: the positions and the width count characters, the
        // break is the byte offset of the space.
        BreakCase{"two_byte_characters_fill_the_width", e29 + " ", 30, 0},
        BreakCase{"space_at_the_width_after_two_byte_characters", e30 + " rest", 30, 60},
        BreakCase{"space_past_the_width_in_characters", e30 + "e rest", 30, 0},
        BreakCase{"three_and_four_byte_characters", euro10 + " " + clef10 + " tail", 21, 71},
        BreakCase{"rightmost_space_within_the_width_in_characters", "ab " + e30, 30, 2},
        BreakCase{"space_at_the_width_after_one_two_byte_character", a29 + "\xc3\xa9 rest", 30, 31},
        BreakCase{"ascii_to_the_width_then_two_byte_characters", a30 + " " + e30, 30, 30},
        // Mixed lines with the width falling on, just before and just after a character of
        // several bytes; long enough that most of a line is counted a word of bytes at a time.
        BreakCase{"space_just_before_two_byte_characters_at_the_width",
                  std::string(28, 'a') + " " + repeated("\xc3\xa9", 2) + " rest", 30, 28},
        BreakCase{"space_after_a_four_byte_character_at_the_width",
                  "ab " + repeated("\xf0\x9d\x84\x9e", 27) + " z", 30, 2 + 1 + 108},
        BreakCase{"three_byte_character_at_the_width_breaks_before_it",
                  "a " + repeated("\xe2\x82\xac", 29), 30, 1},
        BreakCase{"mixed_words_at_the_default_width",
                  repeated("caf\xc3\xa9 \xe2\x82\xac" "5 ", 9) + std::string(20, 'x'), 79, 98},
        // A byte that continues no character takes no position, even at the start of a line.
        BreakCase{"stray_continuing_byte_then_a_space_is_position_zero", "\xa9 " + a30 + " b",
                  30, 0},
        BreakCase{"stray_continuing_bytes_take_no_position", "ab \xa9\xa9\xa9" + a29 + " c",
                  30, 2}),
    unit_names::by_name_field{});

// The rule of break_point, character by character: what the writer's count of a word of bytes
// at a time must agree with.
std::size_t break_one_by_one(std::string_view chunk, std::size_t width)
{
    std::size_t position = 0;
    std::size_t space = 0;
    for (std::size_t at = 0; at < chunk.size(); at++) {
        if ((static_cast<unsigned char>(chunk[at]) & 0xc0) == 0x80) continue;
        if (chunk[at] == ' ' && position >= 1) space = at;
        if (position == width) return space;
        position++;
    }
    return 0;
}

std::size_t characters_one_by_one(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) count++;
    return count;
}

// Reproducible lines of up to 300 bytes of letters, spaces, characters of two, three and four
// bytes and now and then a stray continuing byte, some of them all ASCII.
std::vector<std::string> mixed_lines()
{
    static const char* const pieces[] = {
        "a", "b", " ", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9d\x84\x9e", "word", "  ", "\xa9"};
    std::vector<std::string> lines;
    unsigned state = 1;
    auto next = [&state](unsigned below) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % below;
    };
    for (int n = 0; n < 400; n++) {
        const bool ascii = n % 4 == 0;
        const std::size_t length = next(300);
        std::string line;
        while (line.size() < length) {
            unsigned piece = next(ascii ? 3 : 9);
            if (piece == 8 && next(4) != 0) piece = 0;  // stray bytes are rare
            line += pieces[piece];
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(BreakPoint, AgreesWithTheCountOneCharacterAtATime)
{
    // Widths below, at and above the eight bytes of a word and the 32 characters a line must
    // have left to be passed a run of words at a time.
    static constexpr std::size_t widths[] = {1,  2,  7,  8,  9,  30, 31,  32,
                                             33, 40, 63, 64, 65, 79, 120, 250};
    for (const std::string& line : mixed_lines())
        for (std::size_t width : widths)
            ASSERT_EQ(text::break_point(line, width), break_one_by_one(line, width))
                << "width " << width << ": \"" << line << '"';
}

TEST(CharactersIn, CountsEachUtf8SequenceOnce)
{
    for (const std::string& line : mixed_lines())
        ASSERT_EQ(text::characters_in(line), characters_one_by_one(line)) << '"' << line << '"';
}

}  // namespace
