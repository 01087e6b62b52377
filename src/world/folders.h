// folders.h: the player's own folders, found by the XDG rules, and a game's name in them.
#pragma once

#include <string>

namespace world {

enum class folder_kind {
    data,                                     // $XDG_DATA_HOME, else ~/.local/share: saves
    state,                                    // $XDG_STATE_HOME, else ~/.local/state: history
};

// The player's folder of `kind`, without a final "/": the variable when it holds an absolute
// path, else the folder in the home folder ($HOME when it is an absolute path); empty where
// there is no home folder.
std::string player_folder(folder_kind kind);

// A game's name among the player's folders: the game file's name without its folder and its
// extension. A name that would lead elsewhere (nothing, "." or "..") is "game".
std::string game_name(const char* game_file);

// Make every folder on the way to `path` that is missing, private (mode 0700); the last
// part of `path`, after its last "/", is not a folder. False when one cannot be made.
bool make_folders(const std::string& path);

}  // namespace world
