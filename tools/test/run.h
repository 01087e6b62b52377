// run.h: playing one test of a walkthrough in a child process and splitting what the game
// printed by the typed line that caused it.
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

#include "test/walkthrough.h"
#include "world/settings.h"

namespace run {

// The settings of every run.
struct settings {
    std::string game;                         // absolute path of the game file
    std::uint64_t seed = 1;                   // the random generator's seed
    int columns = world::settings_type{}.screen_width;  // screen width, the interpreter's default
    int lines = 0;                            // screen depth; 0 for as deep as needed
    unsigned timeout = 60;                    // seconds a test may take
    unsigned char* reached = nullptr;         // for coverage: one byte per byte of the game file,
                                              // shared with every test; 1 at each position after
                                              // a line the engine performed (see line_observer)
    long game_size = 0;                       // bytes of the game file
};

// A test being played.
struct running {
    pid_t child = -1;
    int output = -1;                          // what the game printed, with read marks
    std::string save_directory;               // the test's own directory, its working directory
};

// Start `test` in a child process: the game reads the typed lines from a file as standard
// input and prints into another; before each line it reads, it marks the output with the
// input position it reads from. Returns false when no process could be started.
bool start(const walkthrough::test_case& test, const settings& chosen, running& started);

// The outcome of a finished test.
struct outcome {
    std::vector<std::string> outputs;         // what each step printed (outputs[0]: start-up)
    std::vector<bool> read;                   // whether the game read each step's line
    int status = 0;                           // exit status, or -1 when a signal ended it
    int signal = 0;
    bool timed_out = false;
};

// Collect what the finished child printed (its wait status is `status`), remove its files,
// and split the output by step.
outcome finish(const walkthrough::test_case& test, running& finished, int status);

}  // namespace run
