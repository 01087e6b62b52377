// records.h: the records a load keeps for the whole run, taken from a few large blocks.
#pragma once

#include <cstddef>
#include <new>

namespace loader {

// Room for one record of `size` bytes at `alignment`, from the current block or a new one
// (twice as large as the last, or a huge page's worth once the blocks are large); ends the
// program with the out-of-memory message when no block can be had. The records are never
// released: the functions, constants, synonyms, filtered words and grammar nodes of the
// first load stay until the program ends, a restart included.
void* kept_record_room(std::size_t size, std::size_t alignment);

// Take the next record from a new block, leaving the records made so far where they are; for
// a test that counts the blocks a load takes.
void start_kept_block();

// A new record of type T, value-initialised, that lives as long as the program.
template <typename T>
T* make_kept_record()
{
    return new (kept_record_room(sizeof(T), alignof(T))) T{};
}

}  // namespace loader
