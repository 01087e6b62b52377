// check_suggest_test.cpp: narv-check's "did you mean": the edit distance, how near a
// suggestion must be, and that its lists of fixed words are the ones the interpreter knows.
#include <gtest/gtest.h>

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
