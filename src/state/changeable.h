// changeable.h: the changeable state of a game in play, walked cell by cell by the undo
// snapshot and by the save file, in the one order of the save file.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace state {

// What a cell holds, for the checks a restore makes before taking a value over.
enum class field_kind { plain, parent, player };

/* The undo snapshot of the two cells that have no backup field in a record; read and written
   only through visit_changeable. */
extern std::int32_t player_backup;            // world::player when the snapshot was taken
extern std::int32_t noun3_backup;             // noun4 (noun[3]) when the snapshot was taken

// Every changeable cell in save file order: the variables, then the elements and the
// attributes of each object without nosave, then the player and noun4. `visit` gets the
// cell, its undo backup and its kind, and returns false to stop the walk.
template <typename Visit>
void visit_changeable(Visit visit)
{
    for (world::variable_type* record = world::variable_table; record; record = record->next)
        if (!visit(record->value, record->value_backup, field_kind::plain)) return;
    for (int number = 1; number <= world::objects; number++) {
        world::object_type* record = world::object[number];
        if (record->nosave) continue;
        for (int slot = 0; slot < world::element_count; slot++) {
            field_kind kind = slot == world::parent_element ? field_kind::parent : field_kind::plain;
            if (!visit(record->element[slot], record->element_backup[slot], kind)) return;
        }
        if (!visit(record->attributes, record->attributes_backup, field_kind::plain)) return;
    }
    if (!visit(world::player, player_backup, field_kind::player)) return;
    visit(world::noun[world::argument_cell], noun3_backup, field_kind::plain);
}

}  // namespace state
