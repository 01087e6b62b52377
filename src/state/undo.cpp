// undo.cpp: taking and restoring the undo snapshot.
#include "state/undo.h"

#include <cstring>

#include "interpreter/looking.h"
#include "text/writer.h"
#include "world/world.h"

namespace state {

namespace {

std::int32_t player_backup = 0;             // the snapshot of world::player
std::int32_t noun4_backup = 0;              // the snapshot of noun4

}  // namespace

void save_game_state()
{
    for (world::variable_type* record = world::variable_table; record; record = record->next)
        record->value_backup = record->value;
    for (int number = 1; number <= world::objects; number++) {
        world::object_type* record = world::object[number];
        if (record->nosave) continue;
        std::memcpy(record->element_backup, record->element, sizeof record->element);
        record->attributes_backup = record->attributes;
    }
    player_backup = world::player;
    noun4_backup = world::noun[3];
}

void restore_values()
{
    for (world::variable_type* record = world::variable_table; record; record = record->next)
        record->value = record->value_backup;
    for (int number = 1; number <= world::objects; number++) {
        world::object_type* record = world::object[number];
        if (record->nosave) continue;
        std::memcpy(record->element, record->element_backup, sizeof record->element);
        record->attributes = record->attributes_backup;
    }
    world::player = player_backup;
    world::noun[3] = noun4_backup;
}

void restore_game_state()
{
    restore_values();
    text::write_text("Previous move undone.^^");
    if (world::object_type* location = world::object_at(world::player_location()))
        location->attributes &= ~world::VISITED;
    interpreter::display();
    world::builtin(world::TIME) = 0;
}

}  // namespace state
