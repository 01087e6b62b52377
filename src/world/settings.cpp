// settings.cpp: the settings and their defaults.
#include "world/settings.h"

#include "world/fields.h"

namespace world {

std::int32_t screen_width = 79;
std::int32_t screen_depth = 25;
std::int16_t spaced = 1;
std::int16_t notify = 1;
std::int16_t echo = 0;
std::int32_t significance = 8;
char save_directory[directory_capacity + 1] = "/tmp/";
bool screen_width_configured = false;
bool screen_depth_configured = false;

void clamp_screen_size()
{
    if (screen_width < 30) screen_width = 30;
    if (screen_depth < 10) screen_depth = 10;
}

void reset_settings()
{
    screen_width = 79;
    screen_depth = 25;
    spaced = 1;
    notify = 1;
    echo = 0;
    significance = 8;
    copy_field(save_directory, "/tmp/");
    screen_width_configured = false;
    screen_depth_configured = false;
}

}  // namespace world
