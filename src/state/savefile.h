// savefile.h: save files of one line of numbers, and restarting the game.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace state {

// The call that writes a save file's bytes, ::write unless a test puts in one that fails.
extern ssize_t (*write_file)(int descriptor, const void* data, std::size_t size);

// Choose the save folder at start-up for the game file `game_file`: `configured` (the
// configuration's prefix) when it is not empty; else the player's save folder of the game,
// $XDG_DATA_HOME/narv/saves/GAME/, or ~/.local/share/narv/saves/GAME/, where GAME is the game
// file's name without its folder and extension; "/tmp/" where there is no home folder.
void choose_save_folder(const char* configured, const char* game_file);

// The save file of the word `chosen` in the save folder, into `name`. False, with the name
// still built for a message, when the word would lead outside the folder: a "/" in it, ".",
// ".." or nothing at all.
bool save_file_in_folder(const char* chosen, std::string& name);

// Make the player's save folder, with its parents, private (mode 0700) where it is missing;
// a configured folder is used as it is. False when it cannot be made.
bool make_save_folder();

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
