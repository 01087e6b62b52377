// game_file.h: the open game file, read line by line and repositioned by byte offset.
#pragma once

#include <cstddef>

namespace loader {

// Open `path` for reading if it is a regular file; returns its descriptor, or -1 when it
// cannot be opened or is a directory, a device or a pipe. It is opened without blocking, so a
// named pipe with no writer cannot hold the program; a regular file reads the same either way.
int open_regular_file(const char* path);

// Open `path` as the game file. Returns false when it cannot be opened or is no regular file.
bool open_game_file(const char* path);

// True while a game file is open.
bool game_file_open();

// Close the game file, if open.
void close_game_file();

// Read the next line, up to and including its line feed, with at most capacity-1 characters
// (a longer line comes in pieces). A carriage return just before a line feed is dropped.
// Returns false when the read reached the end of the file; a last line without a line feed
// is therefore not returned.
bool read_game_line(char* buffer, std::size_t capacity);

// The byte position of the next character to be read.
long game_tell();

// Move to byte position `position`. A position in a block read lately costs no system call.
void game_seek(long position);

}  // namespace loader
