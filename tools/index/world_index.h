// world_index.h: what the world index of a game shows, gathered from the loaded world, the
// source lines and the findings of narv-check's analyses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace index_page {

// A declared exit: the location it leaves, its direction, where it leads and its line. An
// exit that a body sets ("set LABEL(DIRECTION) = OTHER") is one set at run time.
struct exit_type {
    int from = 0;
    int direction = 0;                        // 0..11, the direction element
    int to = 0;
    long line = 0;                            // reader line
    bool at_run_time = false;
};

struct record_type {
    int number = 0;                           // object number, 1..objects
    long line = 0;                            // reader line of its declaration
    bool location = false;
    bool unreachable = false;                 // marked by a finding: the player cannot get there
    bool never_in_play = false;               // marked by a finding: never comes into play
};

struct function_entry {
    const world::function_type* record = nullptr;
    long line = 0;                            // reader line of its header
    bool never_run = false;                   // marked by a finding
};

// The functions that can answer an action, by their part in it.
struct answer_group {
    std::string kind;                         // "before", "specific", "general", "override", "default", "after"
    std::vector<std::size_t> functions;       // indexes into world_index::functions
};

struct action_type {
    std::string name;
    std::vector<long> statements;             // reader lines of its grammar statements, in order
    std::vector<answer_group> answers;
    bool unanswered = false;                  // neither a general nor a specific function
};

// A variable or constant with the lines that set it and that read it.
struct symbol_type {
    std::string name;
    bool constant = false;
    std::int32_t value = 0;
    long line = 0;
    std::vector<long> sets, reads;
};

// A word the player may type, and what it is to the parser.
struct word_type {
    std::string word;
    std::vector<std::pair<std::string, long>> meanings;  // what it is, and the line that says so
};

struct world_index {
    std::string shown;                        // the game file as the command line named it
    std::string path;                         // its absolute path, for file: links
    std::vector<record_type> records;         // records[n] for object n; records[0] unused
    std::vector<exit_type> exits;
    std::vector<function_entry> functions;
    std::vector<action_type> actions;
    std::vector<symbol_type> symbols;
    std::vector<word_type> words;
};

// Gather the index of the game already loaded by narv-check's load_game, read_source,
// index_names and analyses, taking the marks from their findings.
world_index gather(const std::string& shown, const std::string& path);

// The name of direction element `direction` (0..11), such as "north".
std::string direction_name(int direction);

// The short name an object shows the player: its article (none for a proper name) and
// its inventory text.
std::string short_name(int number);

}  // namespace index_page
