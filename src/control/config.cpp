// config.cpp: the optional configuration file "./narv.conf", else "/etc/narv.conf".
#include "control/config.h"

#include <cstdio>
#include <cstring>

#include "parser/tokenizer.h"
#include "text/console.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/settings.h"
#include "world/world.h"

namespace control {

namespace {

void apply_line()
{
    const char* key = parser::word[0];
    const char* value = parser::word[1];
    if (std::strcmp(key, "condensed") == 0) world::spaced = 0;
    else if (std::strcmp(key, "notify") == 0) world::notify = 1;
    else if (std::strcmp(key, "echo") == 0) world::echo = 1;
    else if (value == nullptr) return;  // the other keys need a value
    else if (std::strcmp(key, "columns") == 0) world::screen_width = values::read_integer(value);
    else if (std::strcmp(key, "lines") == 0) world::screen_depth = values::read_integer(value);
    else if (std::strcmp(key, "significance") == 0) world::significance = values::read_integer(value);
    else if (std::strcmp(key, "bookmarks") == 0) world::copy_field(world::save_directory, value);
    else if (std::strcmp(key, "path") == 0) world::copy_field(world::override, value);
}

}  // namespace

void read_config_file(std::FILE* config)
{
    char line[80];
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
