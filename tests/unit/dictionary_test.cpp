// dictionary_test.cpp: the vocabulary index gives what a walk of each list finds, word by word.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "loader/grammar_builder.h"
#include "parser/dictionary.h"
#include "parser/tokenizer.h"
#include "world/fields.h"
#include "world/settings.h"
#include "world/world.h"

namespace {

// A name longer than a name field holds: the records keep its first 40 characters.
const std::string long_name = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrs";  // 45 characters

// Small lists with the cases a walk decides by order: a synonym alias declared twice, a word
// that is both filtered and an alias, siblings that share a word or a prefix, the special
// alternatives, an object with a name twice, and names cut to their field.
class Dictionary : public testing::Test {
protected:
    Dictionary()
    {
        add_filter("the");
        add_filter("inventorying");
        add_synonym("grab", "take");
        add_synonym("inventory", "i");
        add_synonym("grabbing", "seize");
        add_synonym("the", "lamp");
        add_synonym(long_name, "long");

        // A run long enough to be indexed at the root, and short ones below it that are walked:
        // take (*present (up *anywhere upward >get) >take) *held inventory $text inventor take
        // $integer >look, and fillers.
        root = run({"take", "*held", "inventory", "$text", "inventor", "take", "$integer", ">look",
                    "f1", "f2", "inventories", "*here", "f3", ">look", "up"});
        root->first_child = run({"*present", ">take"});
        root->first_child->first_child = run({"up", "*anywhere", "upward", ">get"});

        add_object({"lamp", "brass", "lamp"});
        add_object({"inventory", "list"});
        add_object({long_name, "take"});
        add_object({"up", "lantern"});
        world::filter_table = &filters.front();
        world::synonym_table = &synonyms.front();
        world::grammar_table = root;
    }

    ~Dictionary() override
    {
        world::filter_table = nullptr;
        world::synonym_table = nullptr;
        world::grammar_table = nullptr;
        world::objects = 0;
        world::settings = world::settings_type{};
        parser::index_words();
    }

    void add_filter(const std::string& text)
    {
        world::filter_type& record = filters.emplace_back();
        world::copy_field(record.text, text.c_str());
        if (filters.size() > 1) filters[filters.size() - 2].next = &record;
    }

    void add_synonym(const std::string& alias, const char* replacement)
    {
        world::synonym_type& record = synonyms.emplace_back();
        world::copy_field(record.alias, alias.c_str());
        world::copy_field(record.replacement, replacement);
        if (synonyms.size() > 1) synonyms[synonyms.size() - 2].next = &record;
    }

    // A run of siblings with these words, made as the loader makes them: kept records, which
    // live as long as the program.
    world::grammar_type* run(const std::vector<const char*>& texts)
    {
        world::grammar_type* first = nullptr;
        world::grammar_type* previous = nullptr;
        for (const char* text : texts) {
            world::grammar_type* node = loader::new_grammar_node(text);
            if (previous) previous->next_sibling = node;
            else first = node;
            previous = node;
        }
        return first;
    }

    void add_object(const std::vector<std::string>& words)
    {
        world::object_type& record = objects.emplace_back();
        set_names(record, words);
        world::objects = static_cast<int>(objects.size());
        world::object[world::objects] = &record;
    }

    void set_names(world::object_type& record, const std::vector<std::string>& words)
    {
        record.names = nullptr;
        world::name_type** tail = &record.names;
        for (const std::string& text : words) {
            world::name_type& name = names.emplace_back();
            world::copy_field(name.name, text.c_str());
            *tail = &name;
            tail = &name.next;
        }
    }

    std::vector<world::grammar_type*> heads() const
    {
        return {root, root->first_child, root->first_child->first_child};
    }

    // Every typed word of the table, checked against a walk of each list.
    void expect_walks(int significance)
    {
        for (const std::string& typed : typed_words()) {
            SCOPED_TRACE("significance " + std::to_string(significance) + ", word \"" + typed + "\"");
            const parser::entry_type* entry = parser::entry_of(typed.c_str());

            bool filtered = false;
            for (const auto& record : filters) filtered = filtered || parser::words_match(typed.c_str(), record.text);
            EXPECT_EQ(entry && entry->filtered, filtered);

            const world::synonym_type* synonym = nullptr;
            for (const auto& record : synonyms)
                if (!synonym && parser::words_match(typed.c_str(), record.alias)) synonym = &record;
            EXPECT_EQ(entry ? entry->synonym : nullptr, synonym);

            for (world::grammar_type* head : heads()) {
                world::grammar_type* first = nullptr;
                for (world::grammar_type* node = head; node; node = node->next_sibling)
                    if (!first && parser::words_match(typed.c_str(), node->text())) first = node;
                EXPECT_EQ(parser::first_matching(head, typed.c_str(), entry), first) << "at " << head->text();
                for (const world::grammar_type* from = head; from; from = from->next_sibling) {
                    bool any = false;
                    for (const world::grammar_type* node = from; node; node = node->next_sibling)
                        any = any || parser::words_match(typed.c_str(), node->text());
                    EXPECT_EQ(parser::matches_from(from, typed.c_str(), entry), any) << "from " << from->text();
                }
            }

            std::vector<std::int32_t> named;
            for (int number = 1; number <= world::objects; number++)
                for (const world::name_type* name = world::object[number]->names; name; name = name->next)
                    if (parser::words_match(typed.c_str(), name->name)) {
                        named.push_back(number);
                        break;
                    }
            EXPECT_EQ(entry ? std::vector<std::int32_t>(entry->objects.begin(), entry->objects.end())
                            : std::vector<std::int32_t>{},
                      named);
        }
    }

    static std::vector<std::string> typed_words()
    {
        return {"the",          "th",          "them",        "take",         "tak",
                "takeaway",     "grab",        "grabbing",    "grabbed",      "inventory",
                "inventories",  "inventor",    "inv",         "*held",        "*hel",
                "$text",        "$integer",    ">look",       "up",           "upward",
                "upwards",      "lamp",        "",            "zzz",          long_name,
                long_name.substr(0, 40),       long_name.substr(0, 39),       long_name + "x"};
    }

    std::deque<world::filter_type> filters;
    std::deque<world::synonym_type> synonyms;
    std::deque<world::object_type> objects;
    std::deque<world::name_type> names;
    world::grammar_type* root = nullptr;
};

TEST_F(Dictionary, FindsWhatTheWalksFindAtEverySignificance)
{
    for (int significance : {8, 3, 1, 0, -1, 40, 41, 45}) {
        world::settings.significance = significance;
        parser::index_words();
        parser::index_objects();
        expect_walks(significance);
    }
}

TEST_F(Dictionary, GivesEachRunItsSpecialAlternativesAndActionInOrder)
{
    parser::index_words();
    for (world::grammar_type* head : heads()) {
        std::vector<const world::grammar_type*> walked, indexed;
        const world::grammar_type* action = nullptr;
        for (const world::grammar_type* node = head; node; node = node->next_sibling) {
            const std::string text = node->text();
            if (text[0] == '*' || text == "$text" || text == "$integer") walked.push_back(node);
            if (!action && text[0] == '>') action = node;
        }
        for (const world::grammar_type* node = parser::first_special(head); node; node = node->next_special)
            indexed.push_back(node);
        EXPECT_EQ(indexed, walked) << "at " << head->text();
        EXPECT_EQ(parser::first_action(head), action) << "at " << head->text();
    }
}

TEST_F(Dictionary, ARestartIndexesTheNewObjectsAndKeepsTheWords)
{
    parser::index_words();
    parser::index_objects();
    // A restart reads the objects again into new records; the other lists stay.
    set_names(objects[1], {"scroll", "inventory", "grab"});
    add_object({"inventories", "upward"});
    parser::index_objects();
    expect_walks(world::settings.significance);
}

TEST_F(Dictionary, TruncateFiltersThenReplacesInOneLookupPerWord)
{
    world::settings.significance = 8;
    parser::index_words();
    char line[] = "grab the inventorying grabbing inventor lamp\n";
    parser::encapsulate_line(line);
    parser::truncate();
    std::vector<std::string> words;
    for (int slot = 0; parser::word[slot]; slot++) words.emplace_back(parser::word[slot]);
    // "inventorying" and "inventor" are filtered alike by their first 8 characters; "grabbing"
    // finds the first synonym of its 8 characters, the alias "grabbing" itself.
    EXPECT_EQ(words, (std::vector<std::string>{"take", "seize", "lamp"}));
}

}  // namespace
