// savefile.h: save files of one line of numbers, and restarting the game.
#pragma once

namespace state {

// Write the changeable state to `name`, replacing any earlier file only once the new one is
// complete on disk. Returns 1 and sets TIME to 0 on success, 0 on any failure.
int save_game(const char* name);

// Read the fields of `name` into the live state. Returns 0 when the file cannot be opened.
int restore_game(const char* name);

// Rebuild the objects and variables from the game file and run "+intro" again.
int restart_game();

}  // namespace state
