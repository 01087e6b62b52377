// looking.h: the built-in actions of describing the player's location and moving the player.
#pragma once

#include <cstdint>

namespace interpreter {

// Describe the player's location: darkness, the look functions and the objects present.
void display();

// Forget that the player's location was visited, then describe it: "look", restore and undo
// show the location in full.
void describe_anew();

// Move the player to world::destination unless a movement function stops it.
void move_player();

}  // namespace interpreter
