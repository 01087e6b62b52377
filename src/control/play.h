// play.h: a game from its start-up to the end of the program.
#pragma once

namespace control {

// Take the game file name from argv[1] (or ask for it when argc < 2), open and load the game,
// run its start-up functions and then the turn loop. Never returns: the program ends through
// terminate. The caller has seeded the random generator and set up the configuration; the
// console program reads narv.conf, narv-test sets the settings of a test run.
[[noreturn]] void play(int argc, char** argv);

}  // namespace control
