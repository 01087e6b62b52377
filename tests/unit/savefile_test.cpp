// savefile_test.cpp: a save whose write fails leaves the previous save file as it was.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "state/savefile.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

// How many bytes the injected write lets through before it fails with a full disk.
std::size_t bytes_before_failure = 0;

ssize_t failing_write(int descriptor, const void* data, std::size_t size)
{
    if (bytes_before_failure == 0) {
        errno = ENOSPC;
        return -1;
    }
    std::size_t count = size < bytes_before_failure ? size : bytes_before_failure;
    bytes_before_failure -= count;
    return ::write(descriptor, data, count);
}

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> entries(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

// A world of the 8 built-in variables only, no objects, player 2, and a scratch directory
// holding an earlier save file.
class SaveGame : public testing::Test {
protected:
    void SetUp() override
    {
        world::variable_type* previous = nullptr;
        for (int index = 7; index >= 0; index--) {
            auto* record = new world::variable_type{};
            record->next = previous;
            world::variable[index] = previous = record;
        }
        world::variable_table = world::variable[0];
        world::builtin(world::TIME) = 1;
        world::builtin(world::INTERNAL_VERSION) = 1;
        world::builtin(world::MAX_RAND) = 100;
        world::objects = 0;
        world::player = 2;
        world::noun[3] = 0;

        char name[] = "savefile_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        directory = fs::absolute(name);
        target = directory / "bookmark";
        std::ofstream(target) << "the earlier save\n";
    }

    void TearDown() override
    {
        state::write_file = ::write;
        for (world::variable_type*& record : world::variable) {
            delete record;
            record = nullptr;
        }
        world::variable_table = nullptr;
        world::player = 0;
        fs::remove_all(directory);
    }

    fs::path directory;
    fs::path target;
};

TEST_F(SaveGame, FailedWriteKeepsEarlierFileAndLeavesNoTemporary)
{
    // Failing at once, and failing after part of the line went out.
    for (std::size_t allowed : {std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(allowed);
        bytes_before_failure = allowed;
        state::write_file = failing_write;
        EXPECT_EQ(state::save_game(target.c_str()), 0);
        EXPECT_EQ(contents(target), "the earlier save\n");
        EXPECT_EQ(entries(directory), std::vector<std::string>{"bookmark"});
        EXPECT_EQ(world::builtin(world::TIME), 1);  // a failed save takes time
    }
}

TEST_F(SaveGame, WriteReplacesEarlierFileWhole)
{
    EXPECT_EQ(state::save_game(target.c_str()), 1);
    EXPECT_EQ(contents(target), "0/0/1/0/1/0/100/0/2/0/\n");
    EXPECT_EQ(entries(directory), std::vector<std::string>{"bookmark"});
    EXPECT_EQ(world::builtin(world::TIME), 0);
}

}  // namespace
