// world.h: the in-memory world of one loaded game: records, tables and shared state.
#pragma once

#include <cstddef>
#include <cstdint>

namespace world {

// Capacities of text fields, in characters (each field holds one more byte for the terminator).
constexpr int label_capacity = 40;
constexpr int article_capacity = 10;
constexpr int inventory_capacity = 40;
constexpr int described_capacity = 80;
constexpr int name_capacity = 40;            // object names, variables, constants, synonyms, filters, grammar words
constexpr int function_name_capacity = 80;
constexpr int line_capacity = 1023;          // text_buffer and textString
constexpr int temp_capacity = 254;           // temp_buffer: 255 bytes with the terminator
constexpr int command_capacity = 80;         // current_command, last_command, override and the other name buffers
constexpr int reference_capacity = 80;       // a macro or element reference is read on this many characters

constexpr int max_objects = 499;             // object numbers run from 1 to 499
constexpr int element_count = 13;
constexpr int parent_element = 12;
constexpr int mass_element = 6;
constexpr int quantity_element = 7;
constexpr std::int32_t heavy_mass = 99;      // the value word "heavy"; a heavier object is scenery
constexpr std::int32_t scenery_mass = 100;   // the value word "scenery" and an object's first mass,
                                             // never listed in a room description

constexpr int builtin_count = 8;             // built-in variables, COMPASS to ARGUMENT
constexpr int noun_cells = 4;                // noun1..noun4
constexpr int loop_counter_cell = 2;         // noun3 counts the objects of a "loop"
constexpr int argument_cell = 3;             // noun4 receives a function's argument

// Attribute bits that the interpreter itself looks at (the vocabulary names them all).
constexpr std::int32_t VISITED = 1;
constexpr std::int32_t DARK = 2;
constexpr std::int32_t DARKNESS = 2048;
constexpr std::int32_t CLOSED = 1;
constexpr std::int32_t CONCEALING = 32;
constexpr std::int32_t LUMINOUS = 64;
constexpr std::int32_t ANIMATE = 1024;
constexpr std::int32_t PLURAL = 16384;
constexpr std::int32_t LOCATION = 131072;
constexpr std::int32_t FEMALE = 1048576;
constexpr std::int32_t POSSESSIVE = 2097152;

struct name_type {
    char name[name_capacity + 1];
    name_type* next;
};

struct object_type {
    char label[label_capacity + 1];
    char article[article_capacity + 1];
    name_type* names;                        // never empty once loaded
    char inventory[inventory_capacity + 1];
    char described[described_capacity + 1];
    std::int32_t attributes;
    std::int32_t attributes_backup;
    std::int32_t element[element_count];
    std::int32_t element_backup[element_count];
    std::int16_t nosave;                     // 1 when declared "static"
};

struct variable_type {
    char name[name_capacity + 1];
    std::int32_t value;
    std::int32_t value_backup;
    variable_type* next;
};

struct constant_type {
    char name[name_capacity + 1];
    std::int32_t value;
    constant_type* next;
};

struct function_type {
    char name[function_name_capacity + 1];
    long offset;                             // game file position of the line after the header
    std::int32_t self;                       // owning object, 0 for a global function
    function_type* next;
};

struct synonym_type {
    char alias[name_capacity + 1];
    char replacement[name_capacity + 1];
    synonym_type* next;
};

struct filter_type {
    char text[name_capacity + 1];
    filter_type* next;
};

/* A node of the grammar tree, followed in the same record by its word: at most name_capacity
   characters and a '\0', made by loader::new_grammar_node. A copy would lose the word, so a
   node is never copied. */
struct grammar_type {
    grammar_type() = default;
    grammar_type(const grammar_type&) = delete;
    grammar_type& operator=(const grammar_type&) = delete;

    grammar_type* first_child;
    grammar_type* next_sibling;
    /* Set by parser::index_words. A run is a node and its siblings from the first. */
    grammar_type* next_special;              // the next "$text", "$integer" or object position
                                             // among its following siblings, or null
    std::int32_t place;                      // its place in its run, from 0
    std::int32_t run;                        // the run's number in the dictionary's index of
                                             // long runs, or -1 for a run short enough to walk

    const char* text() const { return reinterpret_cast<const char*>(this) + sizeof(grammar_type); }
};

/* The tables, filled by the game file reader (loader::read_gamefile). A restart frees the
   objects and the variables (reset) and the reader fills them again; the other
   tables keep what the first load built. */
extern object_type* object[max_objects + 1];  // entry 0 unused; 1..objects filled
extern int objects;                           // number of objects and locations loaded
extern variable_type* variable[builtin_count];  // the built-in variables, in fixed order
extern variable_type* variable_table;         // head of the variable list (== variable[0])
extern constant_type* constant_table;         // head of the constant list
extern function_type* function_table;         // head of the function list
extern synonym_type* synonym_table;           // head of the synonym list
extern filter_type* filter_table;             // head of the filtered-word list
extern grammar_type* grammar_table;           // root of the grammar tree, or null

/* The player and the noun cells, which the game's functions read and set. */
extern std::int32_t player;                   // object number of the player, 0 before it is set;
                                              // set by the "player" property, the game's "set",
                                              // restore and undo
extern std::int32_t noun[noun_cells];         // noun1..noun4: noun1 and noun2 set by the grammar
                                              // matcher, noun3 the loop counter of "loop",
                                              // noun4 the argument of "execute" and "break"
extern std::int32_t integer;                  // the number matched by "$integer"; set by the
                                              // grammar matcher, read as the value "$integer"
extern char textString[line_capacity + 1];    // the word matched by "$text"; set by the grammar
                                              // matcher, read by conditions and "write",
                                              // emptied by "proxy"

/* Buffers shared by the subsystems. */
extern char text_buffer[line_capacity + 1];   // the current line: a game file line or a player
                                              // command; whoever reads a line writes it, and
                                              // the words of parser::word point into it
extern char temp_buffer[temp_capacity + 1];   // scratch text: the typed game file name at
                                              // start-up, then text::object_names' name list
extern char function_name[command_capacity + 1];  // the last function name built: by the
                                              // grammar for an action, by name expansion and
                                              // by interpreter::execute_for
extern char override[command_capacity + 1];   // two things in two phases. At start-up: the path
                                              // prefix of the configuration key "path", then
                                              // that prefix with the game file name. In play:
                                              // the function that the game's command "override"
                                              // runs, named by the grammar for each action
extern char default_function[command_capacity + 1];  // "+default_" and the action, named by the
                                              // grammar; "override" runs it when the function
                                              // in `override` does not deal with the matter

/* What runs now, and the movement under way. */
extern std::int32_t destination;              // where the current movement leads; set by
                                              // "travel", read by the movement and by the
                                              // value word "destination"
extern function_type* executing_function;     // the function being run, or null; set by
                                              // interpreter::execute, put back by the return
                                              // stack, cleared by the loader
extern int restarting;                        // 1 while state::restart_game has the game file
                                              // read again
extern bool loading;                          // true while loader::read_gamefile runs; messages
                                              // then name the game file as the running function

/* Indexes of the built-in variables in `variable`. */
enum builtin_variable {
    COMPASS = 0, TOTAL_MOVES, TIME, SCORE, INTERNAL_VERSION, DISPLAY_MODE, MAX_RAND, ARGUMENT
};

// Set-up and tear-down of what a restart reads again: the variables and the objects.
// Start the variable list with the eight built-in variable records, still unnamed (set_defaults
// names them); false when memory ran out.
bool create_builtin_variables();

// Free every object with its names and every variable, leaving no objects and an empty
// variable list, so that the loader can read them again for a restart. The other tables stay.
void reset();

// The number of records of a list linked by `next`, from `record` to its end.
template <typename Record>
std::size_t length_of(const Record* record)
{
    std::size_t length = 0;
    for (; record; record = record->next) length++;
    return length;
}

// True when `number` names a loaded object or location (1 to objects).
bool valid_object(std::int64_t number);

// The record of a valid object number, or null for 0, negative or beyond `objects`.
object_type* object_at(std::int64_t number);

// The parent of `number` when it is valid, else 0.
std::int32_t parent_of_object(std::int64_t number);

// The player's location: the parent of the player object, 0 when the player is invalid.
std::int32_t player_location();

// The value of a built-in variable.
std::int32_t& builtin(builtin_variable which);

// True when `number` is valid and has every bit of `bits`.
bool has_attribute(std::int64_t number, std::int32_t bits);

}  // namespace world
