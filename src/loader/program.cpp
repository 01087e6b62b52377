// program.cpp: ending the program, which closes the game file.
#include "loader/program.h"

#include <cstdio>
#include <cstdlib>

#include "loader/game_file.h"
#include "text/console.h"
#include "text/writer.h"

namespace loader {

void terminate(int status)
{
    loader::close_game_file();
    std::fflush(stdout);
    std::exit(status);
}

void end_of_input()
{
    text::print_direct("END OF FILE\n");
    terminate(exit_normal);
}

void outofmem()
{
    // Also the program's new-handler, so the message goes out through the writer without
    // asking for memory. Should it need some all the same (a pager prompt in its middle),
    // the handler is entered again, and then the program ends at once.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        text::write_text("^ERROR: Out of memory, can't continue.^");
    }
    terminate(exit_out_of_memory);
}

}  // namespace loader
