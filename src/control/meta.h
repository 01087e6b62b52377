// meta.h: the interpreter's own commands, handled before a line reaches the grammar.
#pragma once

#include <span>

#include "world/world.h"

namespace control {

extern char last_command[world::command_capacity + 1];     // the previous command line, for
                                              // "again" and "undo"; the turn loop copies
                                              // current_command here before each read
extern char current_command[world::command_capacity + 1];  // the command line being handled,
                                              // lower-cased; set by the turn loop and "again"

// What a meta command does; word_check performs it by a switch, so that the browser build's
// Asyncify sees the questions that quit, restart and restore ask (scripts/web).
enum class meta_command_id : unsigned char { quit, restart, undo, again, save, restore, info };

// A meta command: its word and what it does. A typed word is compared by significance, like
// every player word, so the commands are tried from the top of the list.
struct meta_command_type {
    const char* name;
    meta_command_id id;
};

// The meta commands in the order they are tried.
std::span<const meta_command_type> meta_command_list();

// Any word that begins with this asks for the banner too; it is tried after the meta
// commands.
constexpr char version_prefix[] = "ver";

// Handle the prepared command line in parser::word from parser::wp: a meta command, or
// otherwise the grammar parser.
void word_check();

// Write the banner: the interpreter's name and version, and a rights notice.
void version_info();

}  // namespace control
