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
        // Stopping the walk early would leave the later backups at an older snapshot's values.
        return true;
    });
}

void restore_values()
{
    // The backups stay unchanged, so restoring twice gives the same state; nosave objects keep
    // their live values.
    visit_changeable([](std::int32_t& cell, std::int32_t& backup, field_kind) {
        cell = backup;
        return true;
    });
}

void restore_game_state()
{
    restore_values();
    text::write_text("Previous move undone.^^");
    // Comes after restore_values so that the description shows the restored state.
    interpreter::describe_anew();
    world::builtin(world::TIME) = 0;
}

}  // namespace state
