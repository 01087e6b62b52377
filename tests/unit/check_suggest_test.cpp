// check_suggest_test.cpp: narv-check's "did you mean": the edit distance, how near a
// suggestion must be, and that its lists of fixed words are the ones the interpreter knows.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "check/suggest.h"
#include "world/vocabulary.h"

namespace {

TEST(CheckSuggest, EditDistanceCountsSwapsAndCaseAsOneEdit)
{
    EXPECT_EQ(check::edit_distance("CONTIANER", "CONTAINER"), 1);
    EXPECT_EQ(check::edit_distance("Object", "object"), 1);
    EXPECT_EQ(check::edit_distance("hsa", "has"), 1);
    EXPECT_EQ(check::edit_distance("examine", "examine"), 0);
    EXPECT_EQ(check::edit_distance("", "look"), 4);
    EXPECT_EQ(check::edit_distance("kitten", "sitting"), 3);
}

TEST(CheckSuggest, OnlyNearWordsAreSuggested)
{
    const std::vector<std::string> words = {"north", "south", "in", "out", "LUMINOUS", "LOCATION"};
    EXPECT_EQ(check::nearest("nroth", words), "north");
    EXPECT_EQ(check::nearest("LUMINOSU", words), "LUMINOUS");
    EXPECT_EQ(check::nearest("ot", words), "out");     // one edit for a short word
    EXPECT_EQ(check::nearest("xyzzy", words), "");     // nothing near
    EXPECT_EQ(check::nearest("i", words), "");         // a one-letter word is no misspelling
    EXPECT_EQ(check::nearest("north", {"north"}), "");  // the word itself is not suggested
    EXPECT_EQ(check::did_you_mean("sotuh", words), " (did you mean \"south\"?)");
}

// The search of the letter tree must give what a scan of the whole list gives: the first
// candidate at the least distance within the limit, never the typed word itself.
std::string scanned_nearest(const std::string& typed, const std::vector<std::string>& candidates)
{
    const int allowed = typed.size() <= 4 ? 1 : typed.size() <= 8 ? 2 : 3;
    std::string best;
    int best_distance = allowed + 1;
    for (const std::string& candidate : candidates) {
        if (candidate == typed) continue;
        int distance = check::edit_distance(typed, candidate);
        if (distance < best_distance && distance < static_cast<int>(typed.size())) {
            best = candidate;
            best_distance = distance;
        }
    }
    return best;
}

TEST(CheckSuggest, TreeSearchFindsWhatAScanOfTheListFinds)
{
    // Words from a small alphabet, so that many are near each other, with shared beginnings,
    // repeats, swaps and every length from empty to long.
    std::mt19937 random(19);
    auto random_word = [&random](std::size_t longest) {
        std::string word(random() % (longest + 1), ' ');
        for (char& letter : word) letter = "abcde_"[random() % 6];
        return word;
    };
    for (int round = 0; round < 300; round++) {
        std::vector<std::string> candidates;
        for (auto count = random() % 40; count > 0; count--) candidates.push_back(random_word(12));
        const check::word_list list(candidates);
        for (int query = 0; query < 20; query++) {
            std::string typed = query % 2 == 0 || candidates.empty() ? random_word(12)
                                                                     : candidates[random() % candidates.size()];
            if (query % 4 == 1 && typed.size() > 1) std::swap(typed[0], typed[1]);
            ASSERT_EQ(check::nearest(typed, list), scanned_nearest(typed, candidates))
                << "typed \"" << typed << "\" in round " << round;
        }
    }
}

TEST(CheckSuggest, FixedWordListsAreTheInterpretersVocabulary)
{
    for (const std::string& name : check::attribute_names())
        EXPECT_NE(world::attribute_resolve(name.c_str()), 0) << name;
    EXPECT_EQ(check::attribute_names().size(), 43u);
    int index = 0;
    for (const std::string& name : check::direction_names())
        EXPECT_EQ(world::direction_resolve(name.c_str()), index++) << name;
    EXPECT_EQ(index, 12);
    for (const std::string& name : check::element_names())
        EXPECT_NE(world::element_resolve(name.c_str()), -1) << name;
    EXPECT_EQ(check::element_names().size(), 14u);
}

}  // namespace
