// settings.cpp: the settings of this run and the start-up clamp of the screen size.
#include "world/settings.h"

namespace world {

settings_type settings;

void clamp_screen_size(settings_type& chosen)
{
    if (chosen.screen_width < 30) chosen.screen_width = 30;
    if (chosen.screen_depth < 10) chosen.screen_depth = 10;
}

}  // namespace world
