// main.cpp: the entry of the NARV interpreter: seed, configuration, then the game.
#include <cstdint>
#include <ctime>

#include "control/config.h"
#include "control/play.h"
#include "values/value.h"
#include "world/world.h"

int main(int argc, char** argv)
{
    values::seed_random(static_cast<std::uint64_t>(std::time(nullptr)));
    world::override[0] = '\0';
    control::load_configuration();
    control::clamp_screen_size();
    control::play(argc, argv);
}
