// loader_memory_test.cpp: whichever record or grammar node of a load cannot be allocated,
// the load ends with the out-of-memory message and exit status 49.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "child_process.h"
#include "loader/game_file.h"
#include "loader/reader.h"
#include "text/writer.h"
#include "world/world.h"

namespace {

// Allocations of the nothrow form that still succeed; below 0 none ever fails.
long nothrow_allocations_left = -1;

}  // namespace

// The loader allocates every record with the nothrow form of new; this replacement lets a
// test make the n-th such allocation fail. It forwards to the ordinary operator new, so a
// record is released with the ordinary delete as usual.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (nothrow_allocations_left == 0) return nullptr;
    if (nothrow_allocations_left > 0) nothrow_allocations_left--;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

namespace fs = std::filesystem;

// Load `game` in a child process in which only `budget` nothrow allocations succeed. A
// load that returns counts as status 0.
unit_child::child_result load_with_budget(const fs::path& game, long budget)
{
    return unit_child::run_in_child([&game, budget] {
        if (!loader::open_game_file(game.c_str())) _exit(100);
        text::reset_writer();
        world::restarting = 0;
        nothrow_allocations_left = budget;
        loader::read_gamefile();
    });
}

TEST(LoaderMemory, EveryFailedAllocationEndsTheLoadWithStatus49)
{
    fs::path game = fs::temp_directory_path() / ("narv_oom_game_" + std::to_string(getpid()));
    {
        // One of each kind of record: variables, objects with names, a constant, a
        // synonym, a filtered word, grammar nodes and a function.
        std::ofstream out(game);
        out << "location hall Hall\nobject me me myself\nplayer\nvariable v 1\nconstant c 2\n"
               "synonym a b\nfilter f\ngrammar look *present >look\n{+intro +eachturn\n}\n";
    }
    long budget = 0;
    unit_child::child_result result = load_with_budget(game, budget);
    // Fail the first allocation, then the second, and so on, until the load has all it needs.
    for (; result.status == 49 && budget < 200; result = load_with_budget(game, ++budget))
        EXPECT_EQ(result.output, "\nERROR: Out of memory, can't continue.\n") << "budget " << budget;
    fs::remove(game);
    EXPECT_EQ(result.status, 0) << "budget " << budget << ": " << result.output;
    EXPECT_EQ(result.output, "");
    // 8 built-in variables, 2 objects, 3 names, 4 other records, 3 grammar nodes, 2 functions.
    EXPECT_EQ(budget, 22);
}

}  // namespace
