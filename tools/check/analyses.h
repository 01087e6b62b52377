// analyses.h: every analysis of narv-check over one game file, in the order they build on.
#pragma once

namespace check {

// Load the open game file and run every analysis on it; the findings wait in take_findings()
// or write_findings().
void analyse_game();

}  // namespace check
