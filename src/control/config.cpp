// config.cpp: the optional configuration file "./narv.conf", else "/etc/narv.conf".
#include "control/config.h"

#include <cstdio>

#include "parser/tokenizer.h"
#include "text/console.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/settings.h"
#include "world/world.h"

namespace control {

namespace {

// A line of the configuration file is read with room for this many characters including the
// terminator; a longer line comes in pieces.
constexpr std::size_t config_line_room = 80;

struct key_type {
    const char* name;
    bool needs_value;                         // a key without its value is passed over
    void (*apply)(const char* value);
};

constexpr key_type keys[] = {
    {"condensed", false, [](const char*) { world::spaced = 0; }},
    {"notify", false, [](const char*) { world::notify = 1; }},
    {"echo", false, [](const char*) { world::echo = 1; }},
    {"columns", true,
     [](const char* value) {
         world::screen_width = values::read_integer(value);
         world::screen_width_configured = true;
     }},
    {"lines", true,
     [](const char* value) {
         world::screen_depth = values::read_integer(value);
         world::screen_depth_configured = true;
     }},
    {"significance", true, [](const char* value) { world::significance = values::read_integer(value); }},
    {"bookmarks", true, [](const char* value) { world::copy_field(world::save_directory, value); }},
    {"path", true, [](const char* value) { world::copy_field(world::override, value); }},
};

void apply_line()
{
    static const world::keyword_index<key_type> index(keys);
    const key_type* key = index.find(parser::word[0]);
    const char* value = parser::word[1];
    if (key == nullptr || (key->needs_value && value == nullptr)) return;
    key->apply(value);
}

}  // namespace

void read_config_file(std::FILE* config)
{
    char line[config_line_room];
    while (text::read_line(config, line, sizeof line)) {
        parser::encapsulate_line(line);
        if (parser::word[0] != nullptr) apply_line();
    }
    std::fclose(config);
}

void load_configuration()
{
    std::FILE* config = std::fopen("./narv.conf", "r");
    if (config == nullptr) config = std::fopen("/etc/narv.conf", "r");
    if (config != nullptr) read_config_file(config);
}

}  // namespace control
