// game_file_test.cpp: only a regular file opens as the game file, and a named pipe with no
// writer is refused at once instead of holding start-up; the lines read and the positions told
// are those of the file itself, across block boundaries and after seeks back and forth.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

// The lines of `text` from `position` on, one byte at a time: up to and including a line
// feed, at most capacity-1 characters, a carriage return just before a line feed dropped; the
// read that reaches the end of the file gives what it read and false.
struct model_line {
    std::string text;
    bool complete;
    std::size_t next;                         // the position after the line
};

model_line model_read(const std::string& text, std::size_t position, std::size_t capacity)
{
    model_line line{"", true, position};
    while (line.text.size() + 1 < capacity) {
        if (line.next == text.size()) {
            line.complete = false;
            return line;
        }
        char c = text[line.next++];
        if (c == '\r' && line.next < text.size() && text[line.next] == '\n') continue;
        line.text += c;
        if (c == '\n') break;
    }
    return line;
}

class GameFileLines : public GameFileOpen {
protected:
    // Write `text` as the game file and open it.
    void open_text(const std::string& text)
    {
        fs::path game = folder / "lines.narv";
        std::ofstream(game, std::ios::binary) << text;
        ASSERT_TRUE(loader::open_game_file(game.c_str()));
    }

    // Read one line at `position` as narv and as the model do, and compare them.
    void expect_line_at(const std::string& text, long position, std::size_t capacity)
    {
        loader::game_seek(position);
        ASSERT_EQ(loader::game_tell(), position);
        std::vector<char> buffer(capacity);
        bool complete = loader::read_game_line(buffer.data(), capacity);
        model_line expected = model_read(text, static_cast<std::size_t>(position), capacity);
        ASSERT_EQ(complete, expected.complete) << "at " << position;
        ASSERT_EQ(std::string(buffer.data()), expected.text) << "at " << position;
        if (complete) {
            ASSERT_EQ(loader::game_tell(), static_cast<long>(expected.next)) << "at " << position;
        }
    }
};

TEST_F(GameFileLines, ALineLongerThanABlockComesInPiecesOfTheLineCapacity)
{
    std::string text = "first\n" + std::string(70000, 'x') + "\r\nlast\n";
    open_text(text);
    char line[1024];
    ASSERT_TRUE(loader::read_game_line(line, sizeof line));
    EXPECT_STREQ(line, "first\n");
    std::size_t read = 0;
    int pieces = 0;
    for (;;) {
        ASSERT_TRUE(loader::read_game_line(line, sizeof line));
        pieces++;
        std::size_t length = std::strlen(line);
        if (line[length - 1] == '\n') {
            read += length - 1;
            break;
        }
        ASSERT_EQ(length, 1023u);
        read += length;
    }
    EXPECT_EQ(read, 70000u);
    EXPECT_EQ(pieces, 69);                    // 68 pieces of 1023 and the rest, 436 and the line feed
    ASSERT_TRUE(loader::read_game_line(line, sizeof line));
    EXPECT_STREQ(line, "last\n");
    EXPECT_FALSE(loader::read_game_line(line, sizeof line));
    EXPECT_STREQ(line, "");
}

TEST_F(GameFileLines, ALineEndSplitBetweenTwoBlocksIsOneLineFeed)
{
    // Lines of every length around a 16 KiB boundary, each ended by a carriage return and a
    // line feed, put the pair astride the boundary at least once, also when the carriage
    // return fills the line.
    for (std::size_t head = 16370; head < 16390; head++) {
        std::string text = std::string(head, 'a') + "\n" + std::string(5, 'b') + "\r\n" + "tail\r";
        open_text(text);
        for (std::size_t capacity : {3u, 6u, 7u, 8u, 1024u})
            for (long position = static_cast<long>(head) - 8; position <= static_cast<long>(text.size()); position++)
                expect_line_at(text, position, capacity);
        loader::close_game_file();
    }
}

TEST_F(GameFileLines, SeeksBackAndForthAcrossManyBlocksReadTheFile)
{
    // A file of 40 blocks and more, read from positions all over it in a random order, so
    // that blocks leave the cache and come back.
    std::mt19937 random(20261224);
    std::string text;
    while (text.size() < 40 * 16384 + 777) {
        std::size_t length = random() % 2000;
        for (std::size_t k = 0; k < length; k++) text += static_cast<char>('a' + random() % 26);
        text += random() % 3 == 0 ? "\r\n" : "\n";
        if (random() % 5 == 0) text += '\r';
    }
    text += "unended";
    open_text(text);
    for (int round = 0; round < 3000; round++) {
        long position = static_cast<long>(random() % (text.size() + 1));
        if (round % 3 == 0) position -= position % 16384;  // a block's own first byte
        expect_line_at(text, position, round % 2 ? 1024 : 1 + random() % 40);
    }
}

TEST_F(GameFileLines, ReadsOnFromWhereTheLastLineEnded)
{
    std::string text;
    for (int number = 0; number < 12000; number++) text += "line " + std::to_string(number) + "\r\n";
    open_text(text);
    std::vector<long> starts;
    char line[64];
    for (int number = 0; number < 12000; number++) {
        starts.push_back(loader::game_tell());
        ASSERT_TRUE(loader::read_game_line(line, sizeof line));
        ASSERT_EQ(std::string(line), "line " + std::to_string(number) + "\n");
    }
    EXPECT_FALSE(loader::read_game_line(line, sizeof line));
    EXPECT_EQ(loader::game_tell(), static_cast<long>(text.size()));
    for (int number = 11999; number >= 0; number -= 997) {
        loader::game_seek(starts[static_cast<std::size_t>(number)]);
        ASSERT_TRUE(loader::read_game_line(line, sizeof line));
        EXPECT_EQ(std::string(line), "line " + std::to_string(number) + "\n");
    }
}

}  // namespace
