// report.h: what narv-test prints for a finished test: "ok NAME", or each failed check with
// the output it was applied to, the run-time errors nobody expected, and how the game ended.
#pragma once

#include <cstdint>
#include <string>

#include "test/run.h"
#include "test/walkthrough.h"

namespace report {

struct options {
    bool allow_errors = false;                // run-time error messages do not fail a test
    bool verbose = false;                     // the whole transcript of every test
};

// The report of `test` played with `result` from the random generator's `seed` (named in
// every failure, to play it again), each line ended by a line feed; `passed` tells whether
// the test passed.
std::string test_report(const walkthrough::test_case& test, const run::outcome& result,
                        std::uint64_t seed, const options& chosen, bool& passed);

}  // namespace report
