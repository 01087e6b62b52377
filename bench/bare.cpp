// bare.cpp: the baseline of the benchmark, the least work narv must do for the same lines:
// seek, read each line with stdio and cut it into words, and nothing else.
//
//   narv_bench_bare [--in-memory] lines FILE PASSES SEGMENT...   read and tokenise the segments' lines
//   narv_bench_bare [--in-memory] write FILE PASSES SEGMENT...   the same, and write the texts of "write" lines
//   narv_bench_bare [--in-memory] load FILE                      two passes over the whole file
//
// With --in-memory it reads the whole file into memory once and finds each line there instead
// of seeking and reading with stdio: the floor of an interpreter that holds its game file, with
// no system call for a seek and no copy into a stdio buffer.
//
// A SEGMENT is OFFSET:COUNT:REPEATS: seek to OFFSET and read COUNT lines, REPEATS times over,
// for each pass. It uses only the C library, not narv's own reader and tokenizer, so the
// floor stays put while the interpreter's hot path changes. At the end it reports on standard
// error how many lines and words it read, which the benchmark's check compares with the plan.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int max_words = 19;

char line[1024];             // the same room as the interpreter's line buffer
char* word[max_words + 1];
long lines_read = 0;
long words_read = 0;

// Cut `line` in place into `word` by the game file's rules: blanks, tabs, commas and colons
// separate, a quoted text is one word, "#" and ";" start a comment; the line feed is dropped.
int tokenise()
{
    std::size_t length = std::strlen(line);
    int count = 0;
    if (length > 0) {
        line[length - 1] = '\0';
        bool expecting = true;
        for (char* c = line; *c != '\0'; c++) {
            if (*c == ' ' || *c == '\t' || *c == ',' || *c == ':') {
                *c = '\0';
                expecting = true;
            } else if (*c == '#' || *c == ';') {
                *c = '\0';
                break;
            } else if (*c == '"') {
                if (count < max_words) word[count++] = c + 1;
                char* closing = std::strchr(c + 1, '"');
                if (closing == nullptr) break;  // the word runs to the end of the line
                *closing = '\0';
                c = closing;
                expecting = true;
            } else if (expecting) {
                if (count < max_words) word[count++] = c;
                expecting = false;
            }
        }
    }
    word[count] = nullptr;
    words_read += count;
    lines_read++;
    return count;
}

// The texts of a "write" line, with "^" as a line end: the bytes the writer has to show.
void write_texts(int count)
{
    if (count == 0 || std::strcmp(word[0], "write") != 0) return;
    for (int index = 1; index < count; index++) {
        const char* text = word[index];
        while (const char* end = std::strchr(text, '^')) {
            std::fwrite(text, 1, static_cast<std::size_t>(end - text), stdout);
            std::putc('\n', stdout);
            text = end + 1;
        }
        std::fputs(text, stdout);
    }
}

struct segment {
    long offset;
    long count;
    long repeats;
};

// The game file's lines from stdio, or from the file held in memory.
class line_source {
public:
    line_source(std::FILE* opened, bool held) : file(opened), in_memory(held)
    {
        if (!in_memory) return;
        char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.insert(text.end(), chunk, chunk + got);
    }

    void seek(long offset)
    {
        if (in_memory) position = static_cast<std::size_t>(offset);
        else std::fseek(file, offset, SEEK_SET);
    }

    // The next line into `line`, as fgets gives it: up to the line feed, or the room's end.
    bool next()
    {
        if (!in_memory) return std::fgets(line, sizeof line, file) != nullptr;
        if (position >= text.size()) return false;
        std::size_t room = std::min(text.size() - position, sizeof line - 1);
        const void* feed = std::memchr(text.data() + position, '\n', room);
        std::size_t length = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - (text.data() + position)) + 1 : room;
        std::memcpy(line, text.data() + position, length);
        line[length] = '\0';
        position += length;
        return true;
    }

private:
    std::FILE* file;
    bool in_memory;
    std::vector<char> text;
    std::size_t position = 0;
};

int usage()
{
    std::fprintf(stderr, "usage: narv_bench_bare [--in-memory] lines|write FILE PASSES OFFSET:COUNT:REPEATS...\n"
                         "       narv_bench_bare [--in-memory] load FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool in_memory = argc > 1 && std::strcmp(argv[1], "--in-memory") == 0;
    if (in_memory) {
        argc--;
        argv++;
    }
    if (argc < 3) return usage();
    const char* mode = argv[1];
    std::FILE* file = std::fopen(argv[2], "r");
    if (file == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    line_source source(file, in_memory);
    if (std::strcmp(mode, "load") == 0) {
        for (int pass = 0; pass < 2; pass++) {
            source.seek(0);
            while (source.next()) tokenise();
        }
    } else {
        bool writing = std::strcmp(mode, "write") == 0;
        if (!writing && std::strcmp(mode, "lines") != 0) return usage();
        if (argc < 5) return usage();
        long passes = std::atol(argv[3]);
        std::vector<segment> segments;
        for (int index = 4; index < argc; index++) {
            segment s{};
            if (std::sscanf(argv[index], "%ld:%ld:%ld", &s.offset, &s.count, &s.repeats) != 3)
                return usage();
            segments.push_back(s);
        }
        for (long pass = 0; pass < passes; pass++)
            for (const segment& s : segments)
                for (long repeat = 0; repeat < s.repeats; repeat++) {
                    source.seek(s.offset);
                    for (long n = 0; n < s.count; n++) {
                        if (!source.next()) break;
                        int count = tokenise();
                        if (writing) write_texts(count);
                    }
                }
    }
    std::fclose(file);
    std::fflush(stdout);
    std::fprintf(stderr, "lines %ld words %ld\n", lines_read, words_read);
    return 0;
}
