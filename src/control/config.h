// config.h: the configuration file, whose keys set the settings of world/settings.h.
#pragma once

#include <cstdio>

namespace control {

// Read the configuration file open in `config` to its end, apply each known key, and close it.
void read_config_file(std::FILE* config);

// Open "./narv.conf", else "/etc/narv.conf", and read the first that opens.
void load_configuration();

}  // namespace control
