// savefile.h: save files of one line of numbers, and restarting the game.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace state {

// The call that writes a save file's bytes, ::write unless a test puts in one that fails.
extern ssize_t (*write_file)(int descriptor, const void* data, std::size_t size);

// Write the changeable state to `name`, replacing any earlier file only once the new one is
// complete on disk. Returns 1 and sets TIME to 0 on success, 0 on any failure.
int save_game(const char* name);

// Read the fields of `name` into the live state, as many as can be read; a parent or player
// number that names no object is passed over. Returns 0 when `name` is no regular file that
// can be opened, else 1.
int restore_game(const char* name);

// Rebuild the objects and variables from the game file and run "+intro" again.
int restart_game();

}  // namespace state
