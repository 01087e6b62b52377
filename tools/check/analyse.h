// analyse.h: every analysis of narv-check, run in order on the open game file.
#pragma once

namespace check {

// Load the open game file, read its lines and run every check; the findings are then ready
// for take_findings and the loaded world, the source lines and the names index for lookups.
void analyse_open_game();

}  // namespace check
