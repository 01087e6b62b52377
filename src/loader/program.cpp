// program.cpp: ending the program, which closes the game file.
#include "loader/program.h"

#include <cstdio>
#include <cstdlib>

#include "loader/game_file.h"

namespace loader {

void terminate(int status)
{
    loader::close_game_file();
    std::fflush(stdout);
    std::exit(status);
}

}  // namespace loader
