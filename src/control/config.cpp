// config.cpp: the optional configuration file "./narv.conf", else "/etc/narv.conf".
#include "control/config.h"

#include <cstdio>

#include "parser/tokenizer.h"
#include "text/console.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/keywords.h"

namespace control {

namespace {

// A line of the configuration file is read with room for this many characters including the
// terminator; a longer line comes in pieces.
constexpr std::size_t config_line_room = 80;

// Apply the line in parser::word to `chosen`, when its first word is a key.
void apply_line(world::settings_type& chosen)
{
    static const world::keyword_index<world::config_key_type> index(world::config_keys);
    const world::config_key_type* key = index.find(parser::word[0]);
    if (key == nullptr) return;
    const char* value = parser::word[1];
    if (key->flag != nullptr) chosen.*key->flag = key->flag_value;
    else if (value == nullptr) return;
    else if (key->number != nullptr) chosen.*key->number = values::read_integer(value);
    else world::copy_field(chosen.*key->text, value);
    if (key->given != nullptr) chosen.*key->given = true;
}

}  // namespace

void read_config_file(std::FILE* config, world::settings_type& chosen)
{
    char line[config_line_room];
    while (text::read_line(config, line, sizeof line)) {
        parser::encapsulate_line(line);
        if (parser::word[0] != nullptr) apply_line(chosen);
    }
    std::fclose(config);
}

world::settings_type read_configuration()
{
    world::settings_type chosen;
    std::FILE* config = std::fopen("./narv.conf", "r");
    if (config == nullptr) config = std::fopen("/etc/narv.conf", "r");
    if (config != nullptr) read_config_file(config, chosen);
    return chosen;
}

}  // namespace control
