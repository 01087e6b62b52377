// tokenizer_test.cpp: cutting lines into words, filtered words and synonyms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "case_names.h"
#include "parser/tokenizer.h"
#include "world/fields.h"
#include "world/settings.h"
#include "world/world.h"

namespace {

// Cut `line` as encapsulate does and return the words; also checks that every entry behind the
// last word is null, as the grammar and the meta commands rely on.
std::vector<std::string> cut(const std::string& line)
{
    // Static because the entries of parser::word point into this buffer: command() calls cut() and
    // afterwards lets truncate() and cut_words() read those same words, which a local array would
    // leave dangling. A line may have at most 1023 bytes, so that the terminator still fits.
    static char buffer[1024];
    std::memcpy(buffer, line.data(), line.size());
    buffer[line.size()] = '\0';
    // A nonzero start value, so that the check for 0 below proves that encapsulate_line resets wp
    // itself.
    parser::wp = 7;
    parser::encapsulate_line(buffer);
    EXPECT_EQ(parser::wp, 0);
    std::vector<std::string> words;
    int slot = 0;
    for (; slot < parser::word_slots && parser::word[slot] != nullptr; slot++)
        words.emplace_back(parser::word[slot]);
    // Goes on from the first null slot, so a pointer left over from an earlier, longer line fails
    // here even when the returned words are right.
    for (; slot < parser::word_slots; slot++) EXPECT_EQ(parser::word[slot], nullptr) << "slot " << slot;
    return words;
}

using Words = std::vector<std::string>;

struct CutCase {
    const char* name;
    std::string line;
    Words words;
};

class Cutting : public testing::TestWithParam<CutCase> {};

TEST_P(Cutting, GivesTheWordsOfTheLine)
{
    EXPECT_EQ(cut(GetParam().line), GetParam().words);
}

// The line is cut in place, which explains the odder rows. In abc"def" the quote starts a new word
// without ending the one before it; both run to the null at the closing quote and read abc"def and
// def. The last character of the line is taken as its terminator whatever it is, so "take lamp"
// without a line feed gives "lam", while "take lampX" gives "lamp".
INSTANTIATE_TEST_SUITE_P(
    Lines, Cutting,
    testing::Values(
        CutCase{"separators", "take lamp, key: quickly\n", {"take", "lamp", "key", "quickly"}},
        CutCase{"separator_runs", "\t take ,:, lamp \n", {"take", "lamp"}},
        CutCase{"quoted_word_then_comment", "say \"hello, world\" # a comment\n", {"say", "hello, world"}},
        CutCase{"comment_chars_inside_quotes", "\"a#b;c d\" e\n", {"a#b;c d", "e"}},
        CutCase{"empty_quotes", "say \"\" x\n", {"say", "", "x"}},
        CutCase{"line_ends_after_opening_quote", "say \"\n", {"say", ""}},
        CutCase{"unclosed_quote", "say \"open, ended # text\n", {"say", "open, ended # text"}},
        CutCase{"quote_inside_a_word", "abc\"def\" g\n", {"abc\"def", "def", "g"}},
        CutCase{"quotes_back_to_back", "\"a\"\"b\"\n", {"a", "b"}},
        CutCase{"semicolon_comment", "take;lamp\n", {"take"}},
        CutCase{"number_sign_comment", "take#lamp\n", {"take"}},
        CutCase{"only_separators", " , : \t\n", {}},
        CutCase{"only_a_comment", "; nothing here\n", {}},
        CutCase{"lone_line_feed", "\n", {}},
        CutCase{"empty_line", "", {}},
        CutCase{"last_character_dropped_without_line_feed", "take lamp", {"take", "lam"}},
        CutCase{"terminator_is_any_character", "take lampX", {"take", "lamp"}},
        CutCase{"other_punctuation_and_high_bytes", "x.y! \xc3\x80" "bc\n", {"x.y!", "\xc3\x80" "bc"}}),
    unit_names::by_name_field{});

TEST(Cutting, WordsPointIntoTheLineBuffer)
{
    // A writable array, since cutting puts nulls into the line. The first blank, at index 4, ends
    // "take"; the second blank is skipped, so "lamp" starts at index 6 and the line feed at index
    // 10 becomes its end.
    char line[] = "take  lamp\n";
    parser::encapsulate_line(line);
    EXPECT_EQ(parser::word[0], line);
    EXPECT_EQ(parser::word[1], line + 6);
    EXPECT_EQ(line[4], '\0');
    EXPECT_EQ(line[10], '\0');  // the line feed
}

TEST(Cutting, KeepsAtMostNineteenWords)
{
    std::string line;
    for (int n = 1; n <= 25; n++) line += "w" + std::to_string(n) + " ";
    line += "\n";
    Words words = cut(line);
    ASSERT_EQ(words.size(), 19u);
    EXPECT_EQ(words.front(), "w1");
    EXPECT_EQ(words.back(), "w19");
    // Slot 19 stays null however many words the line has, so a loop that stops at the first null,
    // such as the one in cut_words, needs no other bound.
    EXPECT_EQ(parser::word[19], nullptr);

    // Quoted words beyond the nineteenth are dropped the same way, and the scan goes on safely.
    std::string quoted;
    // The quoted words are written without separators, "q1""q2" and so on, so a closing quote
    // directly followed by an opening one is also met past the limit.
    for (int n = 1; n <= 22; n++) quoted += "\"q" + std::to_string(n) + "\"";
    quoted += "\n";
    words = cut(quoted);
    ASSERT_EQ(words.size(), 19u);
    EXPECT_EQ(words.back(), "q19");
}

TEST(Cutting, ALongerLineLeavesThePreviousWordsNoTrace)
{
    // The result is not used: this call fills five slots, and the next cut() checks that slots 1
    // to 4 are null again.
    cut("one two three four five\n");
    EXPECT_EQ(cut("six\n"), Words{"six"});
}

// Filtered words, synonyms and the significant comparison work on the game's lists and on the
// configured significance; each test builds its own small lists.
class Commands : public testing::Test {
protected:
    // The list heads point into this fixture's vectors, which are destroyed with it, and the
    // settings are global; without the reset a later test would follow dangling records or inherit
    // a changed significance.
    void TearDown() override
    {
        world::filter_table = nullptr;
        world::synonym_table = nullptr;
        world::settings = world::settings_type{};
    }

    void filters(std::vector<const char*> texts)
    {
        // All records are made before any is linked: growing the vector during the loop could move
        // them and leave the earlier next pointers dangling.
        filter_records.assign(texts.size(), world::filter_type{});
        for (std::size_t i = 0; i < texts.size(); i++) {
            world::copy_field(filter_records[i].text, texts[i]);
            filter_records[i].next = i + 1 < texts.size() ? &filter_records[i + 1] : nullptr;
        }
        world::filter_table = filter_records.empty() ? nullptr : filter_records.data();
    }

    void synonyms(std::vector<std::pair<const char*, const char*>> pairs)
    {
        // Sized in full first, as in filters(), to keep the links valid. The list order is the
        // argument order, which decides between two synonyms of one alias.
        synonym_records.assign(pairs.size(), world::synonym_type{});
        for (std::size_t i = 0; i < pairs.size(); i++) {
            world::copy_field(synonym_records[i].alias, pairs[i].first);
            world::copy_field(synonym_records[i].replacement, pairs[i].second);
            synonym_records[i].next = i + 1 < pairs.size() ? &synonym_records[i + 1] : nullptr;
        }
        world::synonym_table = synonym_records.empty() ? nullptr : synonym_records.data();
    }

    static Words command(const std::string& line)
    {
        // Called for its effect on parser::word, which truncate() then changes in place; the words
        // returned here are those from before filtering.
        cut(line);
        parser::truncate();
        return cut_words();
    }

    static Words cut_words()
    {
        Words words;
        int slot = 0;
        for (; parser::word[slot] != nullptr; slot++) words.emplace_back(parser::word[slot]);
        // Removing words shortens the list, so the slots freed at its end must be null again.
        for (; slot < parser::word_slots; slot++) EXPECT_EQ(parser::word[slot], nullptr);
        return words;
    }

    std::vector<world::filter_type> filter_records;
    std::vector<world::synonym_type> synonym_records;
};

TEST_F(Commands, FilteredWordsGoEvenWhenTheyFollowEachOther)
{
    filters({"a", "the"});
    // Two filtered words in a row catch a removal that steps on after closing the gap and so
    // misses the word that moved into it.
    EXPECT_EQ(command("take the the lamp\n"), (Words{"take", "lamp"}));
    EXPECT_EQ(command("the a the\n"), Words{});
    EXPECT_EQ(command("take lamp the\n"), (Words{"take", "lamp"}));
}

TEST_F(Commands, SynonymsReplaceWordsOnceInListOrder)
{
    synonyms({{"grab", "take"}, {"take", "get"}, {"grab", "seize"}});
    // The replacement is not looked up again, and the first synonym of an alias wins.
    EXPECT_EQ(command("grab lamp\n"), (Words{"take", "lamp"}));
    // "take" becomes "get" by the second pair, while the "take" that came from "grab" stays as it
    // is.
    EXPECT_EQ(command("take grab\n"), (Words{"get", "take"}));
}

TEST_F(Commands, FilteringComesBeforeSynonyms)
{
    // Filtering leaves "fetch box"; then "fetch" becomes "the", which survives because the filter
    // has already run.
    filters({"the"});
    synonyms({{"the", "lamp"}, {"fetch", "the"}});
    // A synonym whose alias is filtered never applies; a replacement is never filtered.
    EXPECT_EQ(command("fetch the box\n"), (Words{"the", "box"}));
}

TEST_F(Commands, FilterAndSynonymComparisonsUseSignificance)
{
    filters({"inventory"});
    synonyms({{"examine", "x"}});
    // At the default significance "inventories" shares its first eight characters with "inventory"
    // and is filtered, while "inv" is too short to match. "examined" differs from "examine" at the
    // eighth character, so it matches once the significance is 7.
    EXPECT_EQ(command("inventories inv examined\n"), (Words{"inv", "examined"}));
    world::settings.significance = 7;
    EXPECT_EQ(command("examined\n"), Words{"x"});
}

TEST_F(Commands, SignificanceZeroWithAnyFilterRemovesEveryWord)
{
    // With no characters compared, any two words are equal, so even this unrelated filter matches
    // each word of the line.
    filters({"zzz"});
    world::settings.significance = 0;
    EXPECT_EQ(command("take the lamp\n"), Words{});
}

TEST_F(Commands, EmptyListsLeaveTheWordsAlone)
{
    EXPECT_EQ(command("take the lamp\n"), (Words{"take", "the", "lamp"}));
}

struct MatchCase {
    int significance;
    const char* a;
    const char* b;
    bool match;
};

class Significance : public testing::TestWithParam<MatchCase> {
protected:
    void TearDown() override { world::settings = world::settings_type{}; }
};

TEST_P(Significance, ComparesTheLeadingCharacters)
{
    const MatchCase& c = GetParam();
    world::settings.significance = c.significance;
    EXPECT_EQ(parser::words_match(c.a, c.b), c.match) << c.a << " / " << c.b << " at " << c.significance;
    EXPECT_EQ(parser::words_match(c.b, c.a), c.match) << "the comparison is symmetric";
}

// A word that ends within the compared length matches only a word ending at the same place: at 3,
// "ab" differs from "abc", yet "abc" equals "abcdef". At -1 whole words are compared, so
// "inventories" and "inventory" differ although they match at 8.
INSTANTIATE_TEST_SUITE_P(
    Words, Significance,
    testing::Values(MatchCase{8, "inventor", "inventory", true},
                    MatchCase{8, "inventories", "inventory", true},
                    MatchCase{8, "inv", "inventory", false},
                    MatchCase{8, "inventor", "inventoX", false},
                    MatchCase{8, "lamp", "lamp", true},
                    MatchCase{8, "lamp", "Lamp", false},
                    MatchCase{8, "", "", true},
                    MatchCase{3, "ab", "abc", false},
                    MatchCase{3, "abc", "abcdef", true},
                    MatchCase{0, "north", "x", true},
                    MatchCase{0, "", "lamp", true},
                    MatchCase{-1, "inventories", "inventory", false},
                    MatchCase{-1, "inventory", "inventory", true}),
    // "sig8_inventor_inventory": the significance, then the two words.
    [](const testing::TestParamInfo<MatchCase>& case_info) {
        const MatchCase& c = case_info.param;
        // GoogleTest allows only letters, digits and underscores in these names and needs them
        // unique, so the number goes through word_name too: -1 has a minus sign.
        return "sig" + unit_names::word_name(std::to_string(c.significance)) + "_" +
               unit_names::word_name(c.a) + "_" + unit_names::word_name(c.b);
    });

}  // namespace
