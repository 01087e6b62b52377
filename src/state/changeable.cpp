// changeable.cpp: the undo snapshot's own two cells.
#include "state/changeable.h"

namespace state {

std::int32_t player_backup = 0;
std::int32_t noun3_backup = 0;

}  // namespace state
