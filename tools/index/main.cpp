// main.cpp: narv-index, which writes the world index of a game: a page with the map of its
// locations, where its objects start, its actions and its words, each linked to its line.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "check/analyses.h"
#include "common/options.h"
#include "index/map.h"
#include "index/page.h"
#include "loader/game_file.h"

namespace {

// A run in which dot draws no map still ends with this status, since the page and map.dot are both
// written.
constexpr int status_written = 0;
constexpr int status_trouble = 2;             // a file that cannot be read or written, or bad usage

// Ends in its own newline because std::fputs adds none. The same text goes to standard output for
// --help and to standard error for a wrong command line.
constexpr char usage_line[] = "usage: narv-index GAMEFILE DIRECTORY\n";

// The rest of the answer to -h and --help.
constexpr char help_details[] =
    "Writes DIRECTORY/index.html, the world index of the NARV game GAMEFILE: the map of its\n"
    "locations (drawn by Graphviz's dot when it is installed), where its objects start, its\n"
    "actions with the functions that answer them, and its words, variables and constants,\n"
    "each linked to its line; and DIRECTORY/map.dot, the map as a Graphviz graph.\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 the page is written, 2 a file unreadable or unwritable, or bad usage.\n";

void usage()
{
    std::fputs(usage_line, stderr);
}

// The result is tested after a flush because the stream buffers: a full disk may show only when
// the bytes leave the buffer. A file that did not open leaves the stream failed, so the same test
// covers it.
bool write_file(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv)
{
    if (tools::answer_help_or_version(argc, argv, "narv-index", usage_line, help_details)) return status_written;
    // Two arguments are required, so argc is 3 with the program's name. A leading dash is refused
    // so that a mistyped option is not taken for a file; a file really called "-x" can be given as
    // "./-x".
    if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
        usage();
        return status_trouble;
    }
    std::string game = argv[1], directory = argv[2];
    // With a null buffer realpath allocates the absolute path itself, so both ways out of here
    // free it; freeing null when the path did not resolve does nothing. The page needs the
    // absolute path for its file: links.
    char* resolved = realpath(game.c_str(), nullptr);
    if (resolved == nullptr || !loader::open_game_file(resolved)) {
        std::fprintf(stderr, "narv-index: %s: cannot read the game file\n", game.c_str());
        std::free(resolved);
        return status_trouble;
    }
    std::string path = resolved;
    std::free(resolved);

    // narv-check's reading and analyses, whose findings mark what play never reaches.
    check::analyse_game();
    // Must follow the analyses, whose findings gather turns into marks. The name as typed is what
    // the page shows; the resolved path is what its links use.
    index_page::world_index gathered = index_page::gather(game, path);

    // An existing directory is accepted, so the index can be written again over an earlier one.
    // Just the last component is made: "a/b" fails while "a" does not exist.
    if (mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "narv-index: %s: cannot make the directory: %s\n", directory.c_str(), std::strerror(errno));
        return status_trouble;
    }
    std::string dot_file = directory + "/map.dot";
    // Written before the drawing, because draw_map hands dot the name of this file and not the
    // text.
    if (!write_file(dot_file, index_page::map_source(gathered))) {
        std::fprintf(stderr, "narv-index: %s: cannot write the file\n", dot_file.c_str());
        return status_trouble;
    }
    std::string svg, problem;
    std::string missing;
    // A failed drawing does not end the run: the reason goes to standard error and, with advice,
    // into the page, which is still written.
    if (!index_page::draw_map(dot_file, svg, problem)) {
        missing = "No map: " + problem + ". The map is drawn by Graphviz's dot: install it (on Debian, "
                  "apt-get install graphviz) and run narv-index again, or draw map.dot yourself with "
                  "dot -Tsvg map.dot -o map.svg.";
        std::fprintf(stderr, "narv-index: %s; the page has no map\n", problem.c_str());
    }
    std::string page_file = directory + "/index.html";
    if (!write_file(page_file, index_page::page_text(gathered, svg, missing))) {
        std::fprintf(stderr, "narv-index: %s: cannot write the file\n", page_file.c_str());
        return status_trouble;
    }
    std::printf("%s\n", page_file.c_str());
    return status_written;
}
