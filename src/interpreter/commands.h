// commands.h: the commands of the function language, one function per command.
#pragma once

namespace interpreter {

// The result of a line after which the body goes on with its next line.
constexpr int body_goes_on = -1;

// Perform the command on the current line (word[0] names it). Returns -1 when the body goes
// on with its next line, or the result (0 or 1) with which the command ends the body.
int perform_command();

}  // namespace interpreter
