// pools.h: records and texts that an index keeps in place, cut from a few blocks and let go
// all at once. One allocation serves many of them, and an empty pool holds no memory, so a
// pool may be a global: nothing is allocated before main.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace world {

// Records of type T that never move while the pool holds them.
template <typename T>
class record_pool {
public:
    // A new record, value-initialised.
    T& emplace_back()
    {
        const std::size_t block = count / block_records;
        if (block == blocks.size()) blocks.push_back(std::make_unique<T[]>(block_records));
        T& record = (*this)[count++];
        record = T{};
        return record;
    }

    std::size_t size() const { return count; }
    T& operator[](std::size_t index) { return blocks[index / block_records][index % block_records]; }

    // Let go of every record; the blocks are kept for the next ones.
    void clear() { count = 0; }

private:
    static constexpr std::size_t block_records = 256;

    std::vector<std::unique_ptr<T[]>> blocks;
    std::size_t count = 0;
};

// Texts, each kept with a final '\0' until the pool is cleared.
class text_pool {
public:
    // A copy of `text` that stays in place.
    const char* keep(std::string_view text)
    {
        const std::size_t size = text.size() + 1;
        if (used == 0 || free_bytes < size) next_block(size);
        char* copy = blocks[used - 1].start.get() + (blocks[used - 1].size - free_bytes);
        std::memcpy(copy, text.data(), text.size());
        copy[text.size()] = '\0';
        free_bytes -= size;
        return copy;
    }

    // Let go of every text; the blocks are kept for the next ones.
    void clear()
    {
        used = 0;
        free_bytes = 0;
    }

private:
    static constexpr std::size_t block_bytes = 4096;

    struct block_type {
        std::unique_ptr<char[]> start;
        std::size_t size;
    };

    // Move on to the next block that can hold `size` bytes, taking one when none is left.
    void next_block(std::size_t size)
    {
        while (used < blocks.size() && blocks[used].size < size) used++;
        if (used == blocks.size()) {
            const std::size_t bytes = size > block_bytes ? size : block_bytes;
            blocks.push_back({std::unique_ptr<char[]>(new char[bytes]), bytes});
        }
        free_bytes = blocks[used].size;
        used++;
    }

    std::vector<block_type> blocks;
    std::size_t used = 0;        // blocks taken since the last clear; the last is current
    std::size_t free_bytes = 0;  // what is left of the current block
};

}  // namespace world
