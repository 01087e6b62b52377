// terminal.h: the player's terminal, when standard input and standard output are one: its
// settings kept and given back, its size, and the pager's single key.
#pragma once

#include <string_view>

namespace text::terminal {

// True once start has found standard input and standard output to be a terminal.
extern bool active;

// At a terminal: keep the terminal's settings, so that every way out gives them back (the
// program's end, SIGINT, SIGTERM, SIGHUP, a stop by Ctrl-Z), and follow its size. Sets
// `active`; elsewhere (pipes, files, the browser) does nothing.
void start();

struct size_type {
    int columns = 0;                          // 0 for both when the size cannot be told
    int rows = 0;
};

// The terminal's size.
size_type size();

// True once after each change of the terminal's size (SIGWINCH).
bool resized();

// One key, read at once without Enter and without echo; the terminal's settings are given
// back before it returns. `shown` is the line that asks for the key, with its line feed: when
// the program goes on after a stop (Ctrl-Z, then fg) it is written again, since the shell's
// lines have come after it. Returns the key's first byte, or -1 at the end of input.
int read_key(std::string_view shown);

}  // namespace text::terminal
