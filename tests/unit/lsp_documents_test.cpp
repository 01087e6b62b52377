// lsp_documents_test.cpp: the language server's pure pieces: the positions of the protocol
// (UTF-16 code units) against the bytes of a line, the edits an editor sends, and a guide
// line for every fixed word of the interpreter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "case_names.h"
#include "interpreter/commands.h"
#include "interpreter/engine.h"
#include "loader/reader.h"
#include "lsp/documents.h"
#include "lsp/guide.h"

namespace {

struct column_case {
    const char* name;
    const char* line;
    long byte;                                // a byte column where a character begins
    long utf16;                               // the same place in UTF-16 code units
};

class ProtocolColumns : public testing::TestWithParam<column_case> {};

TEST_P(ProtocolColumns, BytesAndCodeUnitsMeetBothWays)
{
    const column_case& c = GetParam();
    EXPECT_EQ(lsp::utf16_column(c.line, c.byte), c.utf16);
    EXPECT_EQ(lsp::byte_column(c.line, c.utf16), c.byte);
}

// "é" is two bytes and one unit, "€" three bytes and one unit, "𝄞" four bytes and two units.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProtocolColumns,
    testing::Values(column_case{"ascii", "write \"x\"", 6, 6}, column_case{"start", "abc", 0, 0},
                    column_case{"end", "abc", 3, 3}, column_case{"two_bytes", "caf\xC3\xA9 x", 6, 5},
                    column_case{"three_bytes", "\xE2\x82\xAC lamp", 4, 2},
                    column_case{"four_bytes", "\xF0\x9D\x84\x9E lamp", 5, 3}),
    unit_names::by_name_field());

TEST(ProtocolColumns, PositionsPastTheLineStopAtItsEnd)
{
    EXPECT_EQ(lsp::byte_column("abc", 40), 3);
    EXPECT_EQ(lsp::byte_column("ab\xC3", 3), 3);  // a sequence cut short
}

nlohmann::json edit(long line, long character, long end_line, long end_character, const char* text)
{
    return {{"range", {{"start", {{"line", line}, {"character", character}}},
                       {"end", {{"line", end_line}, {"character", end_character}}}}},
            {"text", text}};
}

struct change_case {
    const char* name;
    nlohmann::json change;
    bool fits;
    const char* after;                        // the text after the change, when it fits
};

class DocumentChanges : public testing::TestWithParam<change_case> {};

TEST_P(DocumentChanges, EditTheTextAsTheEditorDid)
{
    const change_case& c = GetParam();
    lsp::document_type document;
    lsp::set_text(document, "object lamp lamp\r\nhas DARK\n{look\n}\n");
    ASSERT_EQ(lsp::apply_change(document, c.change), c.fits);
    if (c.fits) {
        EXPECT_EQ(document.text, c.after);
        EXPECT_EQ(document.line_starts.size(), static_cast<std::size_t>(std::count(document.text.begin(), document.text.end(), '\n')) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, DocumentChanges,
    testing::Values(
        change_case{"insert", edit(1, 4, 1, 4, "WORN "), true, "object lamp lamp\r\nhas WORN DARK\n{look\n}\n"},
        change_case{"delete_across_lines", edit(0, 11, 1, 8, ""), true, "object lamp\n{look\n}\n"},
        change_case{"replace_at_the_end", edit(4, 0, 4, 0, "}\n"), true, "object lamp lamp\r\nhas DARK\n{look\n}\n}\n"},
        change_case{"whole_text", {{"text", "filter the\n"}}, true, "filter the\n"},
        change_case{"end_before_start", edit(1, 4, 0, 2, "x"), false, ""},
        change_case{"no_text", {{"range", edit(0, 0, 0, 0, "")["range"]}}, false, ""},
        change_case{"negative_line", edit(-1, 0, 0, 0, "x"), false, ""}),
    unit_names::by_name_field());

TEST(HoverGuide, EveryKeywordCommandAndBlockWordHasItsLine)
{
    for (const loader::keyword_type& keyword : loader::keyword_list())
        EXPECT_FALSE(lsp::guide_line(keyword.name).empty()) << keyword.name;
    for (const interpreter::command_type& command : interpreter::command_list())
        EXPECT_FALSE(lsp::guide_line(command.name).empty()) << command.name;
    for (const interpreter::block_word_type& word : interpreter::block_word_list())
        EXPECT_FALSE(lsp::guide_line(word.name).empty()) << word.name;
    EXPECT_TRUE(lsp::guide_line("frobnicate").empty());
}

}  // namespace
