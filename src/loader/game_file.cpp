// game_file.cpp: a buffered reader over the game file, which stays open for the whole run
// because function bodies are read from it again every time they run.
#include "loader/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace loader {

namespace {

constexpr std::size_t window_capacity = 65536;

int descriptor = -1;              // the open game file, -1 when none
char window[window_capacity];     // bytes of the file from window_start on
long window_start = 0;            // file position of window[0]
std::size_t window_length = 0;    // valid bytes in the window
std::size_t window_position = 0;  // the next byte to read in the window

// The next byte of the file, or -1 at its end (or on a read error).
int next_byte()
{
    if (window_position == window_length) {
        window_start += static_cast<long>(window_length);
        window_position = 0;
        window_length = 0;
        ssize_t got;
        do {
            got = pread(descriptor, window, window_capacity, window_start);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) return -1;
        window_length = static_cast<std::size_t>(got);
    }
    return static_cast<unsigned char>(window[window_position++]);
}

int peek_byte()
{
    int c = next_byte();
    if (c != -1) window_position--;
    return c;
}

}  // namespace

int open_regular_file(const char* path)
{
    int opened = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return -1;
    struct stat status;
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(opened);
        return -1;
    }
    return opened;
}

bool open_game_file(const char* path)
{
    // Bodies are read again by position, so only a regular file serves: a directory or a pipe
    // would read as an empty game.
    int opened = open_regular_file(path);
    if (opened < 0) return false;
    descriptor = opened;
    window_start = 0;
    window_length = 0;
    window_position = 0;
    return true;
}

bool game_file_open()
{
    return descriptor >= 0;
}

void close_game_file()
{
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

bool read_game_line(char* buffer, std::size_t capacity)
{
    std::size_t length = 0;
    while (length + 1 < capacity) {
        int c = next_byte();
        if (c == -1) {
            buffer[length] = '\0';
            return false;
        }
        if (c == '\r' && peek_byte() == '\n') continue;
        buffer[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    return true;
}

long game_tell()
{
    return window_start + static_cast<long>(window_position);
}

void game_seek(long position)
{
    if (position >= window_start && position <= window_start + static_cast<long>(window_length)) {
        window_position = static_cast<std::size_t>(position - window_start);
        return;
    }
    window_start = position < 0 ? 0 : position;
    window_length = 0;
    window_position = 0;
}

}  // namespace loader
