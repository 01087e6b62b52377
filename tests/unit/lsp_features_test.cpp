// lsp_features_test.cpp: the language server's diagnostics and fixes made from the records of
// narv-check's findings: spans, severities, codes, notes and the corrected line.
#include <gtest/gtest.h>

#include <string>

#include "lsp/documents.h"
#include "lsp/features.h"

namespace {

using nlohmann::json;

// A document of three lines and an analysis that holds the given findings.
lsp::document_type document_with(const json& findings)
{
    lsp::document_type document;
    document.uri = "file:///game.narv";
    // The columns in the tests are counted on these three lines. The second is 14 characters long,
    // two of them blanks; in the third, the é takes bytes 10 and 11, so later bytes lie one past
    // their UTF-16 unit.
    lsp::set_text(document, "object lamp lamp\n  has LUMINOSU\nwrite \"caf\xC3\xA9\" noun1{teh}\n");
    document.analysis.finished = true;
    // Only the findings vary between tests; the other keys are present but empty.
    document.analysis.data = {{"findings", findings}, {"symbols", json::array()}, {"occurrences", json::array()},
                              {"bodies", json::array()}, {"actions", json::object()}};
    return document;
}

// A span within one line in the protocol's terms: line and characters count from 0, and the end is
// exclusive.
json range(long line, long start, long end)
{
    return {{"start", {{"line", line}, {"character", start}}}, {"end", {{"line", line}, {"character", end}}}};
}

TEST(LspDiagnostics, FindingsBecomeDiagnosticsWithTheirSpansCodesAndNotes)
{
    json findings = json::array({
        // A whole line (column 0): its words, without the indentation.
        {{"line", 2}, {"column", 0}, {"end", 0}, {"severity", "error"}, {"code", "unknown-attribute"},
         {"text", "unknown attribute"}, {"notes", json::array()}, {"fix", "  has LUMINOUS"}},
        // A span after a two-byte letter, which the protocol counts as one unit; a note elsewhere.
        {{"line", 3}, {"column", 21}, {"end", 24}, {"severity", "warning"}, {"code", ""},
         {"text", "unknown macro"}, {"notes", json::array({{{"line", 1}, {"column", 8}, {"end", 12},
                                                            {"text", "the object"}}})},
         {"fix", ""}},
    });
    lsp::document_type document = document_with(findings);
    json found = lsp::diagnostics_of(document, document.analysis);
    // Stop here on a wrong size: indexing a non-const json array past its end would fill it with
    // nulls instead of failing.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]["range"], range(1, 2, 14));
    EXPECT_EQ(found[0]["severity"], 1);
    EXPECT_EQ(found[0]["code"], "unknown-attribute");
    EXPECT_EQ(found[0]["source"], "narv-check");
    EXPECT_FALSE(found[0].contains("relatedInformation"));
    // Column 21 counts bytes from 1, so it is byte 20; less one for the é, that gives unit 19. End
    // 24 becomes 22 in the same way.
    EXPECT_EQ(found[1]["range"], range(2, 19, 22));
    EXPECT_EQ(found[1]["severity"], 2);
    // An empty code leaves the key out altogether, as an empty list of notes does above.
    EXPECT_FALSE(found[1].contains("code"));
    ASSERT_EQ(found[1]["relatedInformation"].size(), 1u);
    EXPECT_EQ(found[1]["relatedInformation"][0]["location"]["range"], range(0, 7, 11));
    EXPECT_EQ(found[1]["relatedInformation"][0]["location"]["uri"], "file:///game.narv");
    EXPECT_EQ(found[1]["relatedInformation"][0]["message"], "the object");
}

TEST(LspDiagnostics, AnUnfinishedAnalysisSaysWhyOnTheFirstLine)
{
    lsp::document_type document = document_with(json::array());
    // Replaces everything document_with filled in, so the failure text is all the analysis has to
    // report.
    document.analysis = lsp::analysis_type{};
    document.analysis.failure = "the analysis crashed (signal 11)";
    json found = lsp::diagnostics_of(document, document.analysis);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["source"], "narv-lsp");
    EXPECT_EQ(found[0]["range"]["start"], json({{"line", 0}, {"character", 0}}));
    EXPECT_NE(found[0]["message"].get<std::string>().find("crashed"), std::string::npos);
}

TEST(LspCodeActions, AFindingWithACorrectedLineOffersIt)
{
    json findings = json::array({
        {{"line", 2}, {"column", 0}, {"end", 0}, {"severity", "error"}, {"code", "unknown-attribute"},
         {"text", "unknown attribute"}, {"notes", json::array()}, {"fix", "  has LUMINOUS"}},
        {{"line", 3}, {"column", 0}, {"end", 0}, {"severity", "error"}, {"code", ""},
         {"text", "no fix"}, {"notes", json::array()}, {"fix", ""}},
    });
    lsp::document_type document = document_with(findings);
    // The request covers just the indentation and meets the finding's words only at character 2,
    // which is enough for the fix to be offered.
    json actions = lsp::code_actions(document, range(1, 0, 2));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["kind"], "quickfix");
    EXPECT_EQ(actions[0]["diagnostics"][0]["message"], "unknown attribute");
    json edits = actions[0]["edit"]["changes"]["file:///game.narv"];
    ASSERT_EQ(edits.size(), 1u);
    // The edit starts at 0, not at the diagnostic's 2, because the corrected line brings its own
    // indentation; starting at 2 would leave four blanks.
    EXPECT_EQ(edits[0]["range"], range(1, 0, 14));
    EXPECT_EQ(edits[0]["newText"], "  has LUMINOUS");
    // Outside the range asked about, nothing is offered.
    EXPECT_TRUE(lsp::code_actions(document, range(2, 0, 2)).empty());
}

}  // namespace
