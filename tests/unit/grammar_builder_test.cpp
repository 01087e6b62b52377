// grammar_builder_test.cpp: the shape of the grammar tree that the statements build.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "loader/grammar_builder.h"
#include "parser/tokenizer.h"
#include "world/world.h"

namespace {

// Builds a tree from statements as the game file reader hands them over. Its nodes are kept
// records, which live as long as the program, as the interpreter's grammar does.
class GrammarTree : public testing::Test {
protected:

    // Add one statement, its words separated by blanks; checks that wp ends past its last word.
    void add(const std::string& statement)
    {
        // The copy stops one byte short of the buffer, whose last byte stays zero from its
        // initialisation, so the text is always terminated; a statement beyond 1023 characters is
        // cut.
        std::strncpy(line, statement.c_str(), sizeof line - 1);
        int count = 0;
        // strtok writes terminators into `line`, and the word slots point straight into it. They
        // hold only until the next add overwrites the buffer.
        for (char* word = std::strtok(line, " "); word; word = std::strtok(nullptr, " "))
            parser::word[count++] = word;
        // Clears what a longer statement before this one left in the later slots, so that no old
        // word follows the last new one.
        for (int slot = count; slot < parser::word_slots; slot++) parser::word[slot] = nullptr;
        parser::wp = 0;
        // Only the first statement of a tree makes the root here; a later statement with another
        // first word is left to the builder, which is still handed the same root.
        if (root == nullptr) root = loader::new_grammar_node(parser::word[0]);
        loader::build_grammar_table(root);
        EXPECT_EQ(parser::wp, count) << statement;
    }

    // The tree as text: each node's word, its children in parentheses, siblings after it.
    std::string shape() const { return shape_of(root); }

    int nodes() const { return count(root); }

    // Begin another tree, as a test of its own would.
    void begin_another_tree() { root = nullptr; }

private:
    static std::string shape_of(const world::grammar_type* node)
    {
        std::ostringstream text;
        for (; node; node = node->next_sibling) {
            text << node->text();
            if (node->first_child) text << '(' << shape_of(node->first_child) << ')';
            if (node->next_sibling) text << ' ';
        }
        return text.str();
    }

    static int count(const world::grammar_type* node)
    {
        return node ? 1 + count(node->first_child) + count(node->next_sibling) : 0;
    }

    // A member rather than a local of add, because parser::word still points into it after add
    // returns.
    char line[1024] = {};
    world::grammar_type* root = nullptr;
};

TEST_F(GrammarTree, StatementsWithOneVerbShareItsNode)
{
    add("take *present >get");
    add("take *held >drop");
    EXPECT_EQ(shape(), "take(*present(>get) *held(>drop))");
}

TEST_F(GrammarTree, AnActionAndAnObjectSlotAreSiblings)
{
    add("look >look");
    add("look *present >examine");
    EXPECT_EQ(shape(), "look(>look *present(>examine))");
}

TEST_F(GrammarTree, ASingleWordGivesARootWithoutChild)
{
    // A lone word leaves the root childless, and the next statement hangs its action on that same
    // root instead of adding a second "look".
    add("look");
    EXPECT_EQ(shape(), "look");
    add("look >look");
    EXPECT_EQ(shape(), "look(>look)");
}

TEST_F(GrammarTree, NewFirstWordsJoinTheEndOfTheRootsSiblings)
{
    add("look >look");
    add("take *present >take");
    add("drop *held >drop");
    // "take" is by now followed by "drop", yet this statement must go back to the existing node
    // and not open a new one at the end.
    add("take all >takeall");
    EXPECT_EQ(shape(), "look(>look) take(*present(>take) all(>takeall)) drop(*held(>drop))");
}

TEST_F(GrammarTree, AStatementGivenTwiceAddsNoNode)
{
    add("put *held in *here >put");
    // Five nodes at this point: put, *held, in, *here and >put.
    int once = nodes();
    add("put *held in *here >put");
    EXPECT_EQ(nodes(), once);
    EXPECT_EQ(shape(), "put(*held(in(*here(>put))))");
}

TEST_F(GrammarTree, WordsAreStoredAsWrittenAndComparedExactly)
{
    add("Look >look");
    add("look >look");
    EXPECT_EQ(shape(), "Look(>look) look(>look)");
}

TEST_F(GrammarTree, LongWordsAreStoredAndComparedOnTheirFirst40Characters)
{
    const std::string first40(40, 'w');
    // Both words have 43 characters and differ only in the last three, so they fall on one node
    // whose text is the 40 letters w, with both actions as its children.
    add(first40 + "xyz >one");
    add(first40 + "abc >two");
    EXPECT_EQ(shape(), first40 + "(>one >two)");
}

TEST_F(GrammarTree, LongWordsDeeperInTheTreeMeetOnTheirFirst40Characters)
{
    const std::string first40(40, 'w');
    add("go " + first40 + "xyz >one");
    add("go " + first40 + "abc *held >two");
    // A word of exactly 40 characters matches the shortened ones as well, so all three statements
    // share one node below "go".
    add("go " + first40 + " >three");
    EXPECT_EQ(shape(), "go(" + first40 + "(>one *held(>two) >three))");
}

TEST_F(GrammarTree, AWordAndItsLongerFormsAreDifferentWords)
{
    add("take >take");
    add("taken >taken");
    // Tried in both directions: "taken" extends an existing word and "tak" is the start of one,
    // and neither may match on the common letters alone.
    add("tak >tak");
    add("take *held >drop");
    EXPECT_EQ(shape(), "take(>take *held(>drop)) taken(>taken) tak(>tak)");
}

TEST_F(GrammarTree, AVerbFarDownTheRootsSiblingsTakesItsLaterStatements)
{
    // Enough verbs that the root's siblings pass any small table of words.
    std::string expected;
    for (int verb = 1; verb <= 300; verb++) {
        add("v" + std::to_string(verb) + " >a" + std::to_string(verb));
        if (verb > 1) expected += ' ';
        expected += "v" + std::to_string(verb) + "(>a" + std::to_string(verb);
        // The children that the three statements after the loop add to v150, placed here because
        // the expected text is built in verb order.
        if (verb == 150) expected += " *held(>b150) at(*here(>c150))";
        expected += ')';
    }
    add("v150 *held >b150");
    add("v150 at *here >c150");
    // Repeats the v150 statement of two lines before and so must add nothing.
    add("v150 *held >b150");
    EXPECT_EQ(shape(), expected);
    // 300 verbs with one action each make 600; the extra five are *held, >b150, at, *here and
    // >c150.
    EXPECT_EQ(nodes(), 600 + 5);
}

TEST_F(GrammarTree, WordsAfterAVerbKeepTheirNodesAsTheirChainGrowsLong)
{
    // A chain of a few words is walked, a longer one indexed: each word keeps its node when
    // the chain passes from the one to the other, and later words still join its end.
    std::string expected = "go(";
    for (int word = 1; word <= 12; word++) {
        add("go w" + std::to_string(word) + " >a" + std::to_string(word));
        add("go w" + std::to_string(word) + " >a" + std::to_string(word));
        add("go w1 >b" + std::to_string(word));
        expected += (word > 1 ? " w" : "w") + std::to_string(word) + "(>a" + std::to_string(word);
        if (word == 1)
            for (int other = 1; other <= 12; other++) expected += " >b" + std::to_string(other);
        expected += ')';
    }
    expected += ')';
    EXPECT_EQ(shape(), expected);
    EXPECT_EQ(nodes(), 1 + 12 + 12 + 12);
}

TEST_F(GrammarTree, ATreeBegunAfterAnotherOneSharesNothingWithIt)
{
    add("take *present >take");
    add("drop *held >drop");
    // The old nodes are deleted here, so a node remembered from the first tree would now be a
    // dangling pointer. The verbs then return in the other order, which makes "drop" the root.
    begin_another_tree();
    add("drop *held >discard");
    add("take *present >get");
    add("drop *here >leave");
    EXPECT_EQ(shape(), "drop(*held(>discard) *here(>leave)) take(*present(>get))");
}

}  // namespace
