// console_test.cpp: the typed filter drops control characters and escape sequences whole.
#include <gtest/gtest.h>

#include <string>

#include "text/console.h"

namespace {

// Feed `typed` through `filter` and return the bytes it keeps.
std::string kept(text::typed_filter& filter, const std::string& typed)
{
    // The filter comes in by reference and keeps its place between calls, so a sequence begun in
    // one call can end in the next.
    std::string line;
    for (char c : typed)
        if (filter.keeps(static_cast<unsigned char>(c))) line += c;
    return line;
}

struct FilterCase {
    const char* name;
    std::string typed;
    std::string line;
};

TEST(TypedFilter, DropsControlKeysAndEscapeSequences)
{
    // Some literals are split, as in "\x01" "a", because a hex escape takes in every hex digit
    // after it and would swallow the letter. The nul case passes its length, 8, since a plain
    // literal would end at the nul.
    const FilterCase cases[] = {
        {"plain text", "take lamp\n", "take lamp\n"},
        {"tab and line feed stay", "a\tb\n", "a\tb\n"},
        {"arrow keys", "\x1b[Dlo\x1b[Aok\x1b[B\x1b[C\n", "look\n"},
        {"application-mode arrows and F1", "\x1bOAn\x1bOP\n", "n\n"},
        {"function key with parameters", "go\x1b[15~\x1b[24~ n\n", "go n\n"},
        {"modified arrow", "x\x1b[1;5C\n", "x\n"},
        {"Ctrl keys and delete", "\x01" "a\x03\x08\x7f\x1a" "b\x1f\n", "ab\n"},
        {"nul, bell, vertical tab, form feed, lone carriage return", std::string("a\0\a\v\f\rb\n", 8), "ab\n"},
        {"escape then an ordinary letter (Alt-x)", "\x1bx\n", "x\n"},
        {"two escapes, then a sequence", "\x1b\x1b[Az\n", "z\n"},
        {"a sequence broken by the line feed", "q\x1b[12\n", "q\n"},
        {"a sequence broken by a control character, then text", "\x1b[1\x02y\n", "y\n"},
        {"bytes above 127 stay", "caf\xc3\xa9\n", "caf\xc3\xa9\n"},
        {"brackets and O as text", "[O] O\n", "[O] O\n"},
    };
    for (const FilterCase& c : cases) {
        // A new filter for each case, so that a sequence left open by one cannot eat the start of
        // the next.
        text::typed_filter filter;
        EXPECT_EQ(kept(filter, c.typed), c.line) << c.name;
        // Even a broken sequence must be over by the closing line feed, or the next typed line
        // would lose characters.
        EXPECT_EQ(filter.at, text::typed_filter::place::text) << c.name;
    }
}

TEST(TypedFilter, ASequenceSpansFeeds)
{
    // One filter serves all three calls: the escape ends the first, "[1" alone would pass as text
    // without it, and the D of ";2D" closes the sequence, leaving "cd".
    text::typed_filter filter;
    EXPECT_EQ(kept(filter, "ab\x1b"), "ab");
    EXPECT_EQ(kept(filter, "[1"), "");
    EXPECT_EQ(kept(filter, ";2Dcd\n"), "cd\n");
}

}  // namespace
