// records.cpp: the blocks that the records of the first load are cut from. One allocation
// serves many records, so a large game's load makes few requests for memory and its records
// lie side by side.
#include "loader/records.h"

#include <cstdint>

#include "loader/program.h"

namespace loader {

namespace {

constexpr std::size_t first_block = 16 * 1024;        // bytes; a small game needs one block
constexpr std::size_t largest_block = 4 * 1024 * 1024;

std::byte* free_start = nullptr;                       // the unused part of the current block
std::size_t free_bytes = 0;
std::size_t next_block = first_block;                  // the size of the block to take next

}  // namespace

void* kept_record_room(std::size_t size, std::size_t alignment)
{
    // An alignment is a power of two: the padding is what the address lacks of a multiple.
    std::size_t padding = -reinterpret_cast<std::uintptr_t>(free_start) & (alignment - 1);
    if (free_start == nullptr || padding + size > free_bytes) {
        std::size_t block = next_block < size ? size : next_block;
        free_start = static_cast<std::byte*>(::operator new(block, std::nothrow));
        if (free_start == nullptr) outofmem();
        free_bytes = block;
        padding = 0;
        if (next_block < largest_block) next_block *= 2;
    }
    void* room = free_start + padding;
    free_start += padding + size;
    free_bytes -= padding + size;
    return room;
}

void start_kept_block()
{
    free_start = nullptr;
    free_bytes = 0;
    next_block = first_block;
}

}  // namespace loader
