// main.cpp: the entry of the NARV interpreter: the standard streams, then the game with the
// settings of the configuration file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "control/play.h"
#include "loader/program.h"

namespace {

// Standard output is fully buffered, with room for the whole answer to a command, so that
// answer reaches a terminal in one write: the keyboard reads flush it before they wait, so
// every prompt and question is shown, and terminate flushes it at the end. The buffer is
// static, so output needs no memory, also when memory has run out.
constexpr std::size_t output_buffer_size = 64 * 1024;
char output_buffer[output_buffer_size];

// Open each standard descriptor (0, 1, 2) that the program was started without on the null
// device, before anything else is opened: otherwise the game file would take descriptor 0
// and be read as typed commands. Closed input so reads as the end of input. Should the null
// device not open, the program says so on standard error (when that is open) and ends before
// it opens anything.
void open_missing_standard_descriptors()
{
    for (int descriptor = 0; descriptor <= 2; descriptor++) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower descriptors are open, so this one is the lowest free and open takes it.
        if (open("/dev/null", O_RDWR) == descriptor) continue;
        static constexpr char message[] =
            "narv: /dev/null cannot be opened in place of a closed standard stream\n";
        if (write(2, message, sizeof message - 1) < 0) {
            // Nowhere left to say it.
        }
        loader::terminate(loader::exit_no_game_file);
    }
}

// The four words that ask about narv itself; none of them is ever taken for a game file
// (a file of such a name opens as ./--help). Answers them and returns true.
bool answered_option(const char* argument)
{
    if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
        std::fputs("Usage: narv [GAMEFILE]\n"
                   "Plays the NARV game in GAMEFILE; without it, asks for the file's name.\n"
                   "Settings are read from ./narv.conf, else /etc/narv.conf.\n"
                   "The guide to playing: man narv, and playing.md in " NARV_DOC_DIR ".\n",
                   stdout);
        return true;
    }
    if (std::strcmp(argument, "-V") == 0 || std::strcmp(argument, "--version") == 0) {
        std::fputs("NARV Interpreter version " NARV_VERSION "\n", stdout);
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && answered_option(argv[1])) return 0;
    open_missing_standard_descriptors();
    std::setvbuf(stdout, output_buffer, _IOFBF, output_buffer_size);
    // The settings come from the configuration file; further arguments are ignored.
    control::play(static_cast<std::uint64_t>(std::time(nullptr)), std::nullopt,
                  argc > 1 ? argv[1] : nullptr);
}
