// line_editor.h: line editing and the history of commands at a terminal, where the build has
// a line editor (libedit); without one, start fails and the keyboard is read plainly.
#pragma once

#include <string>

namespace text::line_editor {

// Take over the reading of lines at the terminal: the editing keys, Up and Down through the
// lines remembered, the prompt and the line drawn again after Ctrl-Z and fg and after a
// change of the terminal's size. False when the build has no line editor or it cannot start.
bool start();

// Read one line with `prompt` drawn before it (it is on the screen already, so the line
// editor only draws it again over itself). `line` gets the line with its line feed. A line
// that is not empty is remembered for Up and Down when `remember` is set. Returns false at
// the end of input (Ctrl-D on an empty line).
bool read(const char* prompt, std::string& line, bool remember);

// Keep the lines remembered in the file `path` from now on: those it holds already come
// back with Up, and the file is written again after each new line (private, its folders
// made when missing), so the history outlives the session however it ends.
void keep_history(const std::string& path);

}  // namespace text::line_editor
