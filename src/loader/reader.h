// reader.h: loading a game file into the world tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "world/world.h"

namespace loader {

// For narv-check; the console program never sets it. While set, a load goes on past the
// conditions that end the program: a record without label or name is still created (so the
// numbering of the two passes stays in step), records past the 499th are reported and dropped
// with their property lines, and counted errors neither print the count nor end the program.
extern bool keep_going;                       // set by narv-check only

// An object's function is named by the header word cut to this many characters, "_" and the
// object's label.
constexpr std::size_t function_part_capacity = 59;

// What a keyword that begins a declaration line is to the two passes of the load.
enum class keyword_role : std::uint8_t {
    object,                                   // opens an object record
    location,                                 // opens a location record
    declaration,                              // declares an entry of a table in the first
                                              // pass; the second pass passes it over
    property,                                 // sets a property of the record declared last,
                                              // in the second pass
    ignored,                                  // accepted, and passed over by both passes
};

// A keyword of the declaration lines. A direction, a constant or an element name that
// begins a line sets an exit or an element of the record declared last.
struct keyword_type {
    const char* name;
    keyword_role role;
    void (*declare)();                        // what the first pass does with the line, or null
    void (*apply)(world::object_type* record);  // what the second pass does with a property
                                              // line to the record declared last, or null
    bool on_restart;                          // the first pass of a restart reads it again
    bool names_entry;                         // the word after it names what it declares,
                                              // kept on its first name_capacity characters
};

// Every keyword, the table both passes look a line's first word up in.
std::span<const keyword_type> keyword_list();

// The keyword named `name` exactly, or null.
const keyword_type* find_keyword(const char* name);

// True for the keywords that open a record: "object" and "location".
bool opens_record(const keyword_type& keyword);

// Load the declarations of the open game file in two passes. Ends the program on errors.
// Each load-time message is a text::diagnostic about the line being read.
void read_gamefile();

}  // namespace loader
