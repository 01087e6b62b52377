// game_file.cpp: a block cache over the game file, which stays open for the whole run
// because function bodies are read from it again every time they run.
#include "loader/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace loader {

namespace {

// The file is read in aligned blocks, and the blocks read last stay cached: a call to a
// function far back in the file and the return to its caller find both places in memory, so
// the jump costs the same whatever its distance, and a loop or a near call no read at all.
constexpr std::size_t block_size = 16384;
constexpr int block_slots = 16;

struct block_type {
    long start = -1;                  // file position of bytes[0]; -1 while the slot is empty
    std::size_t length = 0;           // valid bytes; less than block_size only at the file's end
    unsigned long last_use = 0;       // use_clock when the block was last made current
    char bytes[block_size];
};

int descriptor = -1;                  // the open game file, -1 when none
block_type blocks[block_slots];       // the cache, its slots in no particular order
unsigned long use_clock = 0;          // counts the changes of the current block

/* The read position: a place in the current block. */
block_type* current = nullptr;        // the block holding the read position, null before any
block_type* previous = nullptr;       // the block current before it: a call and its return
                                      // go back and forth between two blocks
const char* cursor = nullptr;         // the next byte to read, within current->bytes
const char* block_end = nullptr;      // the end of the current block's valid bytes

// The cached block that begins at `start`, or null; then `oldest` is the slot used least
// recently.
block_type* cached_block(long start, block_type*& oldest)
{
    if (previous != nullptr && previous->start == start) return previous;
    oldest = &blocks[0];
    for (block_type& block : blocks) {
        if (block.start == start) return &block;
        if (block.last_use < oldest->last_use) oldest = &block;
    }
    return nullptr;
}

// Make the block that begins at `start` (a multiple of block_size) current, from the cache
// or read into the slot used least recently. A block that cannot be read is empty.
void enter_block(long start)
{
    block_type* oldest = nullptr;
    block_type* found = cached_block(start, oldest);
    if (found == nullptr) {
        found = oldest;
        found->start = start;
        found->length = 0;
        while (found->length < block_size) {
            ssize_t got = pread(descriptor, found->bytes + found->length, block_size - found->length,
                                start + static_cast<long>(found->length));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            found->length += static_cast<std::size_t>(got);
        }
    }
    found->last_use = ++use_clock;
    if (current != found) previous = current;
    current = found;
    cursor = found->bytes;
    block_end = found->bytes + found->length;
}

// The next byte of the file without reading it, or -1 at its end (or on a read error). At the
// end of the current block it moves the read position to the start of the next one.
int peek_byte()
{
    if (cursor == block_end) {
        if (current == nullptr) {
            enter_block(0);
        } else {
            if (current->length < block_size) return -1;  // a short block ends the file
            enter_block(current->start + static_cast<long>(block_size));
        }
        if (cursor == block_end) return -1;
    }
    return static_cast<unsigned char>(*cursor);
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
    for (block_type& block : blocks) {
        block.start = -1;
        block.length = 0;
        block.last_use = 0;
    }
    use_clock = 0;
    current = previous = nullptr;
    cursor = block_end = nullptr;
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
        if (cursor == block_end && peek_byte() == -1) {
            buffer[length] = '\0';
            return false;
        }
        // A line feed is looked for one byte beyond the room left: a carriage return and line
        // feed that end the line take one character of the line, the line feed.
        std::size_t room = capacity - 1 - length;
        std::size_t available = static_cast<std::size_t>(block_end - cursor);
        std::size_t searched = available < room + 1 ? available : room + 1;
        const char* line_feed = static_cast<const char*>(std::memchr(cursor, '\n', searched));
        if (line_feed != nullptr) {
            std::size_t before = static_cast<std::size_t>(line_feed - cursor);
            std::size_t kept = before > 0 && line_feed[-1] == '\r' ? before - 1 : before;
            if (kept < room) {
                std::memcpy(buffer + length, cursor, kept);
                length += kept;
                buffer[length++] = '\n';
                cursor = line_feed + 1;
                break;
            }
        }
        std::size_t taken = available < room ? available : room;
        std::memcpy(buffer + length, cursor, taken);
        length += taken;
        cursor += taken;
        // A carriage return that ends the block may be the first half of a line end whose
        // line feed begins the next block; then the pair ends the line.
        if (cursor == block_end && buffer[length - 1] == '\r' && peek_byte() == '\n') {
            buffer[length - 1] = '\n';
            cursor++;
            break;
        }
    }
    buffer[length] = '\0';
    return true;
}

long game_tell()
{
    if (current == nullptr) return 0;
    return current->start + static_cast<long>(cursor - current->bytes);
}

void game_seek(long position)
{
    if (position < 0) position = 0;
    if (current != nullptr && position >= current->start &&
        position <= current->start + static_cast<long>(current->length)) {
        cursor = current->bytes + (position - current->start);
        return;
    }
    long start = position - position % static_cast<long>(block_size);
    enter_block(start);
    std::size_t offset = static_cast<std::size_t>(position - start);
    // A position beyond the end of the file reads as the end of the file.
    cursor = current->bytes + (offset < current->length ? offset : current->length);
}

}  // namespace loader
