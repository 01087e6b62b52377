// main.cpp: the entry of the NARV interpreter: the standard streams, then the game with the
// settings of the configuration file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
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
// device not open, the program ends before it opens anything.
void open_missing_standard_descriptors()
{
    for (int descriptor = 0; descriptor <= 2; descriptor++) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower descriptors are open, so this one is the lowest free and open takes it.
        if (open("/dev/null", O_RDWR) != descriptor) loader::terminate(loader::exit_no_game_file);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    open_missing_standard_descriptors();
    std::setvbuf(stdout, output_buffer, _IOFBF, output_buffer_size);
    // The settings come from the configuration file; further arguments are ignored.
    control::play(static_cast<std::uint64_t>(std::time(nullptr)), std::nullopt,
                  argc > 1 ? argv[1] : nullptr);
}
