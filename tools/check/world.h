// world.h: the analyses of the world a game builds: where the player can go, what can come
// into play, what the grammar can match, and the functions that block what they guard.
#pragma once

namespace check {

// Unreachable locations, exits declared twice or never taken, objects that never come into
// play, per-turn functions of places the player never stands in, movement and before
// functions that return 1 at their end, grammar words and object names that filtered words
// and synonyms hide, grammar statements that never match, extra words after "ensure", and two-object
// functions named in the reverse order. After check_bodies.
void check_world();

}  // namespace check
