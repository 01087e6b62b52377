// autosave.h: the web page's autosave: the game's state kept in a save file at every command
// prompt, and a game resumed from such a file. Only the browser build calls it.
#pragma once

namespace control {

// Where the page finds the state at each command prompt and puts the state to resume from,
// both in the working directory and in the save file format.
constexpr const char* autosave_file_name = "autosave";
constexpr const char* resume_file_name = "resume";

// At the command prompt, before the line is read: when the page has put a resume file there
// (only before the first prompt), restore it, remove it and take the undo snapshot of the
// restored game; then write the state to the autosave file. TIME keeps the value the coming
// command starts with, since writing a save file would set it to 0.
void keep_autosave();

}  // namespace control
