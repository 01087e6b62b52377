// check_tables_test.cpp: narv-check knows the words of the language from the interpreter's
// own tables. Each case walks a table of the interpreter and writes a game with every entry
// in it, so an entry added to the interpreter is checked here, and would fail here if the
// checker kept a list of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "check/analyses.h"
#include "check/diagnostics.h"
#include "child_process.h"
#include "control/meta.h"
#include "interpreter/commands.h"
#include "interpreter/conditions.h"
#include "interpreter/engine.h"
#include "loader/game_file.h"
#include "loader/reader.h"
#include "parser/grammar.h"

namespace {

// Each test builds the text of a small game from `start` plus one line or group of lines per table
// entry, then has it analysed and looks for messages in the result. `findings_of` does the
// analysis in a child process, which prints its findings as text that the parent parses back into
// `found_line` records. The tests find their entries by counting lines, so the loop that checks
// must walk the same tables in the same order as the loop that wrote the game. Most cases also
// include an entry that must be reported, which shows that the message being searched for really
// appears.
struct found_line {
    long line;
    std::string text;
};

// The findings of narv-check's analyses on `game`, with their reader lines.
std::vector<found_line> findings_of(const std::string& game)
{
    std::filesystem::path path = unit_child::write_game("tables", game);
    unit_child::child_result result = unit_child::run_in_child([&path] {
        // A game that does not open still ends the child with status 0, and the parent then gets
        // an empty list.
        if (!loader::open_game_file(path.c_str())) return;
        check::analyse_game();
        // One finding goes on each output line, with a tab between number and text, which is the
        // form the parent splits below.
        for (const check::finding& found : check::take_findings())
            std::printf("%ld\t%s\n", found.where.line, found.text.c_str());
    });
    std::filesystem::remove(path);
    EXPECT_EQ(result.status, 0);
    std::vector<found_line> found;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        // Only the first tab separates the fields, so a later tab stays in the text. `std::stol`
        // throws if a line does not begin with a number, as the second half of a message holding a
        // line feed would.
        std::size_t tab = line.find('\t');
        found.push_back({std::stol(line.substr(0, tab)), line.substr(tab + 1)});
    }
    return found;
}

// True when some finding on `line` holds `part`.
bool has_finding(const std::vector<found_line>& found, long line, const std::string& part)
{
    return std::any_of(found.begin(), found.end(), [&](const found_line& entry) {
        return entry.line == line && entry.text.find(part) != std::string::npos;
    });
}

// Three lines long; `first_line` must change with it.
const std::string start = "location hall Hall\nobject me me\nplayer\n";
constexpr long first_line = 4;  // the first line after `start`

TEST(CheckTables, AGrammarWordThatAMetaCommandTakesIsReported)
{
    std::string game = start;
    for (const control::meta_command_type& meta : control::meta_command_list())
        game += std::string("grammar ") + meta.name + " *present >act\n";
    // A word that merely begins with the version prefix. The function `+act` comes after every
    // grammar line, so it does not shift the lines counted below.
    game += std::string("grammar ") + control::version_prefix + "bose >act\n{+act\n}\n";
    const auto found = findings_of(game);
    long line = first_line;
    for (const control::meta_command_type& meta : control::meta_command_list())
        EXPECT_TRUE(has_finding(found, line++, std::string("own command \"") + meta.name + "\"")) << meta.name;
    // The loop has stepped `line` past the last meta command, so it now stands at the version
    // word's grammar line.
    EXPECT_TRUE(has_finding(found, line, "shows its version")) << control::version_prefix;
}

TEST(CheckTables, EveryLineWordOfTheEngineIsKnownWithItsFewestWords)
{
    std::string game = start + "{+body\n";
    // Both tables are gathered in one list, so that writing and checking share one order.
    std::vector<std::pair<std::string, int>> forms;
    for (const interpreter::block_word_type& word : interpreter::block_word_list())
        forms.emplace_back(word.name, word.fewest_words);
    for (const interpreter::command_type& command : interpreter::command_list())
        forms.emplace_back(command.name, command.fewest_words);
    // Each word stands alone on its line, without arguments.
    for (const auto& [name, fewest] : forms) game += name + "\n";
    const auto found = findings_of(game + "}\n");
    // The header `{+body` takes `first_line`, so the first word is on the line after it.
    long line = first_line + 1;
    for (const auto& [name, fewest] : forms) {
        EXPECT_FALSE(has_finding(found, line, "unknown command")) << name;
        // `fewest_words` counts the command word itself, while the message counts what must follow
        // it: a value of 3 expects "needs at least 2". With a value of 1 the lone word is enough
        // and the message must be absent.
        EXPECT_EQ(has_finding(found, line, "\"" + name + "\" needs at least " + std::to_string(fewest - 1)), fewest > 1)
            << name;
        line++;
    }
}

TEST(CheckTables, EveryConditionOperatorIsKnown)
{
    std::string game = start + "{+body\n";
    for (const interpreter::numeric_operator& op : interpreter::numeric_operator_list())
        game += std::string("if 1 ") + op.name + " 1\nendif\n";
    for (const interpreter::string_operator& op : interpreter::string_operator_list())
        game += std::string("ifstring a ") + op.name + " b\nendif\n";
    // The made-up operator `=~` comes last, to prove that an unknown operator is reported in these
    // words.
    const auto found = findings_of(game + "if 1 =~ 1\nendif\n}\n");
    long line = first_line + 1;
    for (const interpreter::numeric_operator& op : interpreter::numeric_operator_list()) {
        EXPECT_FALSE(has_finding(found, line, "unknown condition operator")) << op.name;
        // Every condition takes two lines, its own and its `endif`.
        line += 2;
    }
    for (const interpreter::string_operator& op : interpreter::string_operator_list()) {
        EXPECT_FALSE(has_finding(found, line, "unknown condition operator")) << op.name;
        line += 2;
    }
    EXPECT_TRUE(has_finding(found, line, "unknown condition operator \"=~\""));
}

TEST(CheckTables, EveryFunctionTheInterpreterRunsByItsOwnNameIsKnownToRun)
{
    // A function for every hook, every record function of the object "me" and every function
    // of the action "act". A hook without "+" is an object's function: "before_look" is the
    // function "before" of an object labelled "look".
    std::string game = start + "grammar act >act\n";
    std::vector<std::string> names;
    for (const interpreter::hook_type& hook : interpreter::hook_list()) {
        std::string name = hook.name;
        std::size_t joint = name.rfind('_');
        // The name is split at its last underscore, so a label never holds one, though the
        // function part may. A name with "+" or without an underscore is written whole.
        if (name[0] == '+' || joint == std::string::npos) {
            game += "{" + name + "\n}\n";
        } else {
            std::string label = name.substr(joint + 1);
            game += "object " + label + " " + label + "\n{" + name.substr(0, joint) + "\n}\n";
        }
        names.push_back(name);
    }
    game += "object you you\n";
    for (const interpreter::record_function_type& record : interpreter::record_function_list()) {
        game += std::string("{") + record.part + "\n}\n";
        // The expected name comes from the interpreter's own function, so the test does not repeat
        // how part and label are joined.
        names.push_back(interpreter::record_function_name(record.which, "you"));
    }
    for (const parser::action_function_type& function : parser::action_function_list()) {
        game += std::string("{") + function.prefix + "act\n}\n";
        names.push_back(function.prefix + std::string("act"));
    }
    game += "{+nothing_runs_this\n}\n";
    const auto found = findings_of(game);
    auto never_run = [&](const std::string& name) {
        // The line is ignored here, since the games's groups differ in length. The quotes around
        // the name keep it from matching inside a longer one.
        return std::any_of(found.begin(), found.end(), [&](const found_line& entry) {
            return entry.text.find("function \"" + name + "\" is never run") != std::string::npos;
        });
    };
    for (const std::string& name : names) EXPECT_FALSE(never_run(name)) << name;
    // Without this check, the expectations above would also pass if nothing were ever reported as
    // never run.
    EXPECT_TRUE(never_run("+nothing_runs_this"));
}

TEST(CheckTables, AMisspeltKeywordOfTheLoaderIsSuggested)
{
    // Each keyword with its first two letters swapped, in a record's lines.
    std::string game = start;
    for (const loader::keyword_type& keyword : loader::keyword_list()) {
        std::string misspelt = keyword.name;
        // A swap of neighbours counts as one edit, near enough for a suggestion: "object" would
        // become "boject". This needs keywords of at least two letters whose first two differ.
        std::swap(misspelt[0], misspelt[1]);
        game += misspelt + " x\n";
    }
    const auto found = findings_of(game);
    long line = first_line;
    for (const loader::keyword_type& keyword : loader::keyword_list())
        EXPECT_TRUE(has_finding(found, line++, std::string("did you mean \"") + keyword.name + "\"")) << keyword.name;
}

TEST(CheckTables, AnObjectsFunctionNameIsCutAtTheLoadersCapacity)
{
    const std::string fits(loader::function_part_capacity, 'f');
    // The name that just fits opens on `first_line` and closes on the next, so the name one
    // character longer stands at `first_line + 2`.
    const auto found = findings_of(start + "{" + fits + "\n}\n{" + fits + "g\n}\n");
    const std::string cut = "longer than " + std::to_string(loader::function_part_capacity) + " characters";
    EXPECT_FALSE(has_finding(found, first_line, cut));
    EXPECT_TRUE(has_finding(found, first_line + 2, cut));
}

}  // namespace
