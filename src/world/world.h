// world.h: the in-memory world of one loaded game: records, tables and shared state.
#pragma once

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

constexpr int max_objects = 499;             // object numbers run from 1 to 499
constexpr int element_count = 13;
constexpr int parent_element = 12;
constexpr int mass_element = 6;
constexpr int quantity_element = 7;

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

struct grammar_type {
    char text[name_capacity + 1];
    grammar_type* first_child;
    grammar_type* next_sibling;
};

/* The global tables, filled by the game file reader. */
extern object_type* object[max_objects + 1];  // entry 0 unused; 1..objects filled
extern int objects;                           // number of objects and locations loaded
extern variable_type* variable[8];            // the built-in variables, in fixed order
extern variable_type* variable_table;         // head of the variable list (== variable[0])
extern constant_type* constant_table;
extern function_type* function_table;
extern synonym_type* synonym_table;
extern filter_type* filter_table;
extern grammar_type* grammar_table;           // root of the grammar tree, or null

/* The player and the nouns of the current command. */
extern std::int32_t player;                   // object number of the player, 0 before it is set
extern std::int32_t player_backup;            // undo snapshot of player
extern std::int32_t noun[4];                  // noun1..noun4; noun3 doubles as the loop counter
extern std::int32_t noun3_backup;             // undo snapshot of noun4 (the last noun cell)
extern std::int32_t it, them, him, her;       // pronoun referents, set by the noun resolver
extern std::int32_t integer;                  // the number matched by "$integer"
extern char textString[line_capacity + 1];    // the word matched by "$text"

/* Shared buffers. */
extern char text_buffer[line_capacity + 1];   // the current line: game file line or player command
extern char error_buffer[1025];               // where error messages are formatted
extern char temp_buffer[temp_capacity + 1];   // scratch text
extern char function_name[command_capacity + 1];
extern char override[command_capacity + 1];
extern char default_function[command_capacity + 1];
extern char before_function[command_capacity + 1];
extern char after_function[command_capacity + 1];
extern char object_name[command_capacity + 1];
extern char last_command[command_capacity + 1];
extern char current_command[command_capacity + 1];

/* Flags and working values shared by the parser, the interpreter and the loader. */
extern int custom_error;                      // the reason a command failed is already written
extern int object_expected;                   // the last object position named nothing in reach
extern std::int32_t destination;              // where the current movement leads
extern std::int32_t oec;                      // value of the last element reference
extern std::int32_t* object_element_address;  // cell of the last element reference
extern function_type* executing_function;     // the function being run, or null
extern int restarting;                        // set while the game file is read again for a restart
extern bool loading;                          // true while loader::read_gamefile runs

/* Indexes of the built-in variables in `variable`. */
enum builtin_variable {
    COMPASS = 0, TOTAL_MOVES, TIME, SCORE, INTERNAL_VERSION, DISPLAY_MODE, MAX_RAND, ARGUMENT
};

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
