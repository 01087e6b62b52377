// program.cpp: ending the program.
#include "control/program.h"

#include <cstdio>
#include <cstdlib>

#include "loader/game_file.h"

namespace control {

void terminate(int status)
{
    loader::close_game_file();
    std::fflush(stdout);
    std::exit(status);
}

}  // namespace control
