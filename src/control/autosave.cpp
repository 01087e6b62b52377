// autosave.cpp: the autosave and the resume of the web page's games.
#include "control/autosave.h"

#include <cstdint>
#include <cstdio>

#include "state/savefile.h"
#include "state/undo.h"
#include "world/world.h"

namespace control {

void keep_autosave()
{
    // A resumed game goes on from the restored state; an undo right after the resume finds
    // that state, not the start-up from which the page resumed. A resume file that is no save
    // of this game changes nothing and is dropped as well.
    const state::restore_result resumed = state::restore_game(resume_file_name);
    if (resumed != state::restore_result::missing) std::remove(resume_file_name);
    if (resumed == state::restore_result::restored) state::save_game_state();
    const std::int32_t time = world::builtin(world::TIME);
    state::save_game(autosave_file_name);
    world::builtin(world::TIME) = time;
}

}  // namespace control
