// loader_diagnostics_test.cpp: the loader reports each mistake it finds as a record of its
// kind, with the line, the word concerned and its place in the line, and the very text the
// console program writes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "child_process.h"
#include "loader/game_file.h"
#include "loader/reader.h"
#include "text/messages.h"
#include "text/writer.h"
#include "world/world.h"

namespace {

using text::message_kind;

// One of every load-time mistake, the lines numbered in the comments.
const std::string game_text =
    "{early\n"                 // 1: an object's function before any record
    "}\n"                      // 2
    "has LUMINOUS\n"           // 3: a property before any record
    "location hall Hall\n"     // 4
    "object me me\n"           // 5
    "player\n"                 // 6
    "nroth hall\n"             // 7: no keyword
    "has  OUTDORS\n"           // 8: no attribute, after two blanks
    "north hal\n"              // 9: no record labelled so
    "mass heavvy\n"            // 10: a value that names nothing
    "mass me(99)\n"            // 11: an element index out of range
    "constant big 40\n"        // 12
    "big 1\n"                  // 13: a constant that is no element index
    "short the\n"              // 14: too few words
    "object\n";                // 15: a record without label and name

struct record {
    std::string code, word, text;
    long line;
    int column, end;
    std::int32_t number;
};

// The records of a load of `game` under a listener, the first of each code.
std::map<std::string, record> records_of_load(const std::string& game, int more_objects)
{
    std::string text_of_game = game;
    for (int number = 0; number < more_objects; number++) text_of_game += "object o" + std::to_string(number) + " o\n";
    std::filesystem::path path = unit_child::write_game("diagnostics", text_of_game);
    unit_child::child_result result = unit_child::run_in_child([&path] {
        if (!loader::open_game_file(path.c_str())) return;
        text::reset_writer();
        text::diagnostic_listener = [](const text::diagnostic& found) {
            std::printf("%s\t%ld\t%s\t%d\t%d\t%d\t%s\n", text::code_of(found.kind), found.line, found.word,
                        found.column, found.end, static_cast<int>(found.number), found.text);
        };
        loader::keep_going = true;
        loader::read_gamefile();
    });
    std::filesystem::remove(path);
    EXPECT_EQ(result.status, 0);
    std::map<std::string, record> found;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        record entry;
        std::string number, column, end, value;
        std::getline(fields, entry.code, '\t');
        std::getline(fields, number, '\t');
        std::getline(fields, entry.word, '\t');
        std::getline(fields, column, '\t');
        std::getline(fields, end, '\t');
        std::getline(fields, value, '\t');
        std::getline(fields, entry.text);
        entry.line = std::stol(number);
        entry.column = std::stoi(column);
        entry.end = std::stoi(end);
        entry.number = std::stoi(value);
        found.emplace(entry.code, entry);
    }
    return found;
}

TEST(LoaderDiagnostics, EveryMistakeIsARecordOfItsKindAtItsWord)
{
    const auto found = records_of_load(game_text, 0);
    struct expected_record {
        message_kind kind;
        long line;
        const char* word;
        int column;                           // 0: the word is not in the line as read
        std::int32_t number;
    };
    const expected_record expected[] = {
        {message_kind::function_before_record, 1, "early", 2, 0},
        {message_kind::property_before_record, 3, "has", 1, 0},
        {message_kind::unknown_keyword, 7, "nroth", 1, 0},
        {message_kind::unknown_attribute, 8, "OUTDORS", 6, 0},
        {message_kind::unknown_exit_target, 9, "hal", 7, 0},
        {message_kind::unknown_value, 10, "heavvy", 6, 0},
        {message_kind::element_out_of_range, 11, "99", 0, 99},
        {message_kind::no_such_element, 13, "big", 1, 40},
        {message_kind::too_few_words, 14, "short", 1, 0},
        {message_kind::unnamed_record, 15, "object", 1, 0},
    };
    for (const expected_record& want : expected) {
        auto entry = found.find(text::code_of(want.kind));
        ASSERT_NE(entry, found.end()) << text::code_of(want.kind);
        const record& got = entry->second;
        EXPECT_EQ(got.line, want.line) << got.code;
        EXPECT_EQ(got.word, want.word) << got.code;
        EXPECT_EQ(got.column, want.column) << got.code;
        EXPECT_EQ(got.end, want.column == 0 ? 0 : want.column + static_cast<int>(std::strlen(want.word))) << got.code;
        EXPECT_EQ(got.number, want.number) << got.code;
    }
    EXPECT_EQ(found.size(), std::size(expected));
    // The text is the console's message, which the transcript cases hold byte for byte.
    EXPECT_EQ(found.at("unknown-attribute").text, "^ERROR: In line 8, unknown keyword \"OUTDORS\".^");
    EXPECT_EQ(found.at("unknown-value").text,
              "^ERROR: In function \"(game file)\", reference to undefined container \"heavvy\".^");
}

TEST(LoaderDiagnostics, ARecordPastTheObjectTableNamesItsCapacity)
{
    const auto found = records_of_load("location hall Hall\nobject me me\nplayer\n", world::max_objects);
    const record& past = found.at(text::code_of(message_kind::too_many_objects));
    EXPECT_EQ(past.line, 3 + world::max_objects - 1);
    EXPECT_EQ(past.number, world::max_objects);
    EXPECT_EQ(past.text, "^ERROR: Maximum number of objects exceeded, can't continue.^");
}

TEST(LoaderDiagnostics, EveryKindHasItsOwnCodeOfLowerCaseWords)
{
    std::set<std::string> codes;
    for (int kind = 0; kind <= static_cast<int>(message_kind::run_time_error); kind++) {
        const std::string code = text::code_of(static_cast<message_kind>(kind));
        EXPECT_TRUE(codes.insert(code).second) << code;
        ASSERT_FALSE(code.empty());
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(code.front())) && code.back() != '-') << code;
        for (char c : code) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || c == '-') << code;
    }
}

}  // namespace
