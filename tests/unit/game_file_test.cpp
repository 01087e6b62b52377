// game_file_test.cpp: only a regular file opens as the game file, and a named pipe with no
// writer is refused at once instead of holding start-up.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "loader/game_file.h"

namespace {

namespace fs = std::filesystem;

class GameFileOpen : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "narv_game_file_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        loader::close_game_file();
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(GameFileOpen, RefusesWhatIsNotARegularFile)
{
    fs::path pipe = folder / "pipe.narv";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(loader::open_game_file(pipe.c_str()));
    EXPECT_FALSE(loader::open_game_file(folder.c_str()));
    EXPECT_FALSE(loader::open_game_file("/dev/null"));
    EXPECT_FALSE(loader::game_file_open());
}

TEST_F(GameFileOpen, ReadsARegularFileLineByLine)
{
    fs::path game = folder / "game.narv";
    std::ofstream(game) << "first\r\nsecond\nlast";
    ASSERT_TRUE(loader::open_game_file(game.c_str()));
    char line[16];
    ASSERT_TRUE(loader::read_game_line(line, sizeof line));
    EXPECT_STREQ(line, "first\n");
    long second = loader::game_tell();
    ASSERT_TRUE(loader::read_game_line(line, sizeof line));
    EXPECT_STREQ(line, "second\n");
    EXPECT_FALSE(loader::read_game_line(line, sizeof line));  // no line feed: not a line
    loader::game_seek(second);
    ASSERT_TRUE(loader::read_game_line(line, sizeof line));
    EXPECT_STREQ(line, "second\n");
}

}  // namespace
