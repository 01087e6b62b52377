// play.h: a run from its start-up to the end of the program.
#pragma once

#include <cstdint>
#include <optional>

#include "world/settings.h"

namespace control {

// The one start-up of the interpreter, for the console program and for narv-test's runs
// alike: a failed allocation from here on ends the program with the out-of-memory message;
// the random generator is seeded with `seed`; the settings become `chosen`, or, when none
// are given, those of the configuration file, with the screen size clamped. Then the game
// file name is taken from `game` (asked for when it is null), the game is opened and loaded,
// its start-up functions run, and the turn loop plays it. Never returns: the program ends
// through terminate.
[[noreturn]] void play(std::uint64_t seed, const std::optional<world::settings_type>& chosen,
                       const char* game);

}  // namespace control
