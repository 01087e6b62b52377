// undo.h: the one-level undo snapshot kept in the backup fields of the records.
#pragma once

namespace state {

// Copy every changeable value into its backup.
void save_game_state();

// Put every backup back, say so, describe the location in full and take no time.
void restore_game_state();

// Copy the backups back without any message or description.
void restore_values();

}  // namespace state
