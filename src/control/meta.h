// meta.h: the interpreter's own commands, handled before a line reaches the grammar.
#pragma once

namespace control {

// Handle the prepared command line in parser::word from parser::wp: a meta command, or
// otherwise the grammar parser.
void word_check();

// Write the banner: the interpreter's name and version, and a rights notice.
void version_info();

}  // namespace control
