// config.h: the configuration file, whose keys set the settings of world/settings.h.
#pragma once

#include <cstdio>

#include "world/settings.h"

namespace control {

// Read the configuration file open in `config` to its end, apply each known key to `chosen`,
// and close the file.
void read_config_file(std::FILE* config, world::settings_type& chosen);

// The defaults as the configuration file changes them: "./narv.conf", else "/etc/narv.conf",
// only the first that opens; the defaults alone when neither does.
world::settings_type read_configuration();

}  // namespace control
