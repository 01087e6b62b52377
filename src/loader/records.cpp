// records.cpp: the blocks that the records of the first load are cut from. One allocation
// serves many records, so a large game's load makes few requests for memory and its records
// lie side by side.
#include "loader/records.h"

#include <sys/mman.h>

#include <cstdint>

#include "loader/program.h"

namespace loader {

namespace {

/* The blocks double from 16 KiB, so a small game takes one and little memory. On Linux, a game
   whose records outgrow the small blocks takes the rest in blocks of a huge page (2 MiB,
   aligned to it), advised to use one: where the kernel keeps huge pages for such memory, a
   block costs one page fault instead of one for each 4 KiB page, at the price of the whole
   huge page in memory however little of the block is used. Elsewhere the blocks double on to
   4 MiB. */
#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr bool huge_pages = true;
void advise_huge_page(void* block, std::size_t size)
{
    madvise(block, size, MADV_HUGEPAGE);  // advice only: it may be refused
}
#else
constexpr bool huge_pages = false;
void advise_huge_page(void*, std::size_t) {}
#endif
constexpr std::size_t first_block = 16 * 1024;        // bytes; a small game needs one block
constexpr std::size_t largest_block = huge_pages ? 256 * 1024 : 4 * 1024 * 1024;
constexpr std::size_t huge_block = 2 * 1024 * 1024;

std::byte* free_start = nullptr;                       // the unused part of the current block
std::size_t free_bytes = 0;
std::size_t next_block = first_block;                  // the size of the block to take next

// A new block of `size` bytes, or null when none can be had.
std::byte* new_block(std::size_t size)
{
    if (!huge_pages || size != huge_block) return static_cast<std::byte*>(::operator new(size, std::nothrow));
    void* block = ::operator new(size, std::align_val_t{huge_block}, std::nothrow);
    if (block != nullptr) advise_huge_page(block, size);
    return static_cast<std::byte*>(block);
}

}  // namespace

void* kept_record_room(std::size_t size, std::size_t alignment)
{
    // An alignment is a power of two: the padding is what the address lacks of a multiple.
    std::size_t padding = -reinterpret_cast<std::uintptr_t>(free_start) & (alignment - 1);
    if (free_start == nullptr || padding + size > free_bytes) {
        std::size_t block = next_block < size ? size : next_block;
        free_start = new_block(block);
        if (free_start == nullptr) outofmem();
        free_bytes = block;
        padding = 0;
        if (next_block < largest_block) next_block *= 2;
        else if (huge_pages) next_block = huge_block;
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
