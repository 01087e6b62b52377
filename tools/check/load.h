// load.h: loading a game file with the interpreter's own loader, every load-time message
// turned into a finding on its line.
#pragma once

namespace check {

// Load the open game file into the world tables, going on past the conditions that would
// end the interpreter. Each message the loader writes becomes a finding on its line.
void load_game();

// Turn the load-time messages collected by load_game into findings. Called once the source
// lines are read, since an indented function header changes what the lines after it mean.
void report_load_messages();

}  // namespace check
