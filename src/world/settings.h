// settings.h: the player's settings, read from the configuration file at start-up.
#pragma once

#include <cstdint>

namespace world {

constexpr int directory_capacity = 80;

/* Each is set by control::read_config_file at start-up (and by reset_settings) and only read
   afterwards. */
extern std::int32_t screen_width;             // line capacity of the text writer
extern std::int32_t screen_depth;             // lines per page of the pager
extern std::int16_t spaced;                   // a line break before each listed object
extern std::int16_t notify;                   // score notices of "points"
extern std::int16_t echo;                     // echo each command line as read
extern std::int32_t significance;             // leading characters that count in word comparisons
extern char save_directory[directory_capacity + 1];  // prefix of every save file name
extern bool screen_width_configured;          // the configuration sets the width: a terminal's
extern bool screen_depth_configured;          // size does not replace it (and the same for the depth)

// Raise a width below 30 to 30 and a depth below 10 to 10; there is no upper bound (the writer
// keeps its aligned lines within their own limit).
void clamp_screen_size();

// Put every setting back to its default (for tests).
void reset_settings();

}  // namespace world
