// undo.cpp: taking and restoring the undo snapshot.
#include "state/undo.h"

#include "interpreter/looking.h"
#include "state/changeable.h"
#include "text/writer.h"
#include "world/world.h"

namespace state {

void save_game_state()
{
    visit_changeable([](std::int32_t& cell, std::int32_t& backup, field_kind) {
        backup = cell;
        return true;
    });
}

void restore_values()
{
    visit_changeable([](std::int32_t& cell, std::int32_t& backup, field_kind) {
        cell = backup;
        return true;
    });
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
