// harness.h: one fuzz input, run through the unchanged narv in a forked child and judged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// What an input holds, one kind per harness.
enum class target {
    game,   // the whole input is the game file; nothing is typed
    typed,  // a game file, then a line "=== input", then the typed lines
    save,   // a save file, restored into the fixed game of fuzz/save_fixture/
};

// Finds the target called `name` ("game", "typed", "save"). Returns false for any other name.
bool target_named(std::string_view name, target& found);

// How a run of the program ended.
enum class verdict {
    ended,        // through the program's own exit, with one of its exit statuses
    game_loops,   // stopped after its CPU allowance: the game's own loop never ends
    interrupted,  // killed from outside (the fuzzing session was stopped): nothing learned
    finding,      // anything else: a signal, a sanitizer report, a strange status, a block
};

struct outcome {
    verdict kind;
    std::string description;  // for a finding or a loop, how the run ended, in words
};

// Runs narv once on the input in a fresh temporary directory and judges how it ended.
// In a libFuzzer build it also hands the child's coverage counters to the parent.
outcome run_input(target kind, const std::uint8_t* data, std::size_t size);

// The per-input function of the libFuzzer harnesses: runs the input and aborts the process,
// with the run described on standard error, when it is a finding, so that libFuzzer records
// the input as a crash. Returns 0. (A looping or interrupted run stays out of the corpus
// because it hands back no coverage.)
int test_one_input(target kind, const std::uint8_t* data, std::size_t size);

// The coverage counters of the instrumented program (empty in a build without libFuzzer).
// Defined in coverage.cpp, which is compiled without coverage instrumentation.
std::span<std::uint8_t> coverage_counters();

}  // namespace fuzz

// src/control/main.cpp compiled under another name (-Dmain=narv_main).
int narv_main(int argc, char** argv);
