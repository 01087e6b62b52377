// settings.h: the player's settings with their defaults, and the keys of the configuration
// file that set them.
#pragma once

#include <cstdint>

namespace world {

constexpr int directory_capacity = 80;       // a directory prefix, in characters

// Every setting of a run, each with its default: the value it has when no configuration file
// sets it. A new setting is a field here and, when the configuration file sets it, a key in
// config_keys below; nothing else lists the settings.
struct settings_type {
    std::int32_t screen_width = 79;           // line capacity of the text writer
    std::int32_t screen_depth = 25;           // lines per page of the pager
    std::int16_t spaced = 1;                  // a line break before each listed object
    std::int16_t notify = 1;                  // score notices of "points"
    std::int16_t echo = 0;                    // echo each command line as read
    std::int32_t significance = 8;            // leading characters that count in word comparisons
    char save_directory[directory_capacity + 1] = "";  // prefix of every save file name; empty:
                                                       // the player's save folder of the game
    char game_directory[directory_capacity + 1] = "";  // prefix of the game file name for the
                                                       // second attempt to open it
    char transcript[directory_capacity + 1] = "";      // the file that gets a copy of everything
                                                       // shown and typed; empty: none
    bool width_given = false;                 // the configuration sets screen_width, and
    bool depth_given = false;                 // screen_depth: a terminal's size does not replace it
};

// The settings of this run: set once at start-up (control::play), only read afterwards; in
// the browser the page's screen size changes the width and depth at each keyboard wait.
extern settings_type settings;

// A key of the configuration file and the one setting it changes. A key sets a flag to
// `flag_value` by itself, or takes the word after it as a number or as a text (cut at the
// capacity); a key that needs a word and has none changes nothing. A key that sets something
// also sets its `given` mark.
struct config_key_type {
    const char* name;
    std::int16_t settings_type::*flag = nullptr;
    std::int16_t flag_value = 1;
    std::int32_t settings_type::*number = nullptr;
    char (settings_type::*text)[directory_capacity + 1] = nullptr;
    bool settings_type::*given = nullptr;
};

inline constexpr config_key_type config_keys[] = {
    {.name = "columns", .number = &settings_type::screen_width, .given = &settings_type::width_given},
    {.name = "lines", .number = &settings_type::screen_depth, .given = &settings_type::depth_given},
    {.name = "condensed", .flag = &settings_type::spaced, .flag_value = 0},
    {.name = "notify", .flag = &settings_type::notify},  // on by default; no key turns it off
    {.name = "echo", .flag = &settings_type::echo},
    {.name = "significance", .number = &settings_type::significance},
    {.name = "bookmarks", .text = &settings_type::save_directory},
    {.name = "path", .text = &settings_type::game_directory},
    {.name = "transcript", .text = &settings_type::transcript},
};

// Raise a width below 30 to 30 and a depth below 10 to 10 in `chosen`; there is no upper
// bound (the writer keeps its aligned lines within their own limit).
void clamp_screen_size(settings_type& chosen);

}  // namespace world
