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

// What a restore came to.
enum class restore_result {
    restored,                                 // the saved state is the live state now
    missing,                                  // no regular file of that name could be read
    unfit,                                    // the file is no save of this game: nothing changed
};

// Read the save file `name` into the live state. A file of this game holds exactly one number
// for each changeable cell, each followed by "/", with the parents and the player naming
// objects; anything else is refused whole and changes nothing.
restore_result restore_game(const char* name);

// Rebuild the objects and variables from the game file and run "+intro" again.
int restart_game();

}  // namespace state
