// savefile_test.cpp: a save whose write fails leaves the previous save file as it was, and a
// save removes what an earlier save of the same name killed part-way left beside it, and
// nothing else: not the player's files, not the temporary of a save still writing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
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

TEST_F(SaveGame, RemovesAbandonedTemporariesOfTheSameSaveOnly)
{
    const fs::perms private_file = fs::perms::owner_read | fs::perms::owner_write;
    auto plant = [&](const char* name, const char* text, fs::perms mode) {
        std::ofstream(directory / name) << text;
        fs::permissions(directory / name, mode);
    };
    // Left by saves of "bookmark" killed after part of the line, and before any of it.
    plant(".bookmark.narv-save-AbC123", "0/0/1/", private_file);
    plant(".bookmark.narv-save-x9Y8z7", "", private_file);
    // The temporary of a save of "bookmark" still writing: it holds the lock.
    plant(".bookmark.narv-save-Lock12", "0/", private_file);
    int writing = open((directory / ".bookmark.narv-save-Lock12").c_str(), O_RDONLY);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(flock(writing, LOCK_EX), 0);
    // Not temporaries of this save: the player's own copies (once taken for temporaries and
    // removed), other suffixes, another save's, readable by others, a directory, a link.
    plant("bookmark.AbC123", "", private_file);
    plant("bookmark.backup", "", private_file);
    plant(".bookmark.narv-save-AbC12", "", private_file);
    plant(".bookmark.narv-save-ab-123", "", private_file);
    plant(".other.narv-save-AbC123", "", private_file);
    plant(".bookmark.narv-save-Public", "", private_file | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(directory / ".bookmark.narv-save-Dir123");
    fs::permissions(directory / ".bookmark.narv-save-Dir123", fs::perms::owner_all);
    fs::create_symlink(".other.narv-save-AbC123", directory / ".bookmark.narv-save-Lnk123");

    EXPECT_EQ(state::save_game(target.c_str()), 1);
    close(writing);
    std::vector<std::string> left = entries(directory);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{
                        ".bookmark.narv-save-AbC12", ".bookmark.narv-save-Dir123",
                        ".bookmark.narv-save-Lnk123", ".bookmark.narv-save-Lock12",
                        ".bookmark.narv-save-Public", ".bookmark.narv-save-ab-123",
                        ".other.narv-save-AbC123", "bookmark", "bookmark.AbC123", "bookmark.backup"}));
    EXPECT_EQ(contents(target), "0/0/1/0/1/0/100/0/2/0/\n");
    EXPECT_EQ(fs::status(target).permissions(), private_file);  // saves stay private
}

}  // namespace
