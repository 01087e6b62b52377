// folders.cpp: the player's data and state folders and the folders on the way to them.
#include "world/folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace world {

std::string player_folder(folder_kind kind)
{
    const bool data = kind == folder_kind::data;
    const char* chosen = std::getenv(data ? "XDG_DATA_HOME" : "XDG_STATE_HOME");
    if (chosen != nullptr && chosen[0] == '/') return chosen;
    // The home folder is $HOME alone, as the XDG rules have it. (The user database would
    // need the C library's shared modules at run time, which a static program goes without.)
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return "";
    return std::string(home) + (data ? "/.local/share" : "/.local/state");
}

std::string game_name(const char* game_file)
{
    const char* slash = std::strrchr(game_file, '/');
    std::string name = slash == nullptr ? game_file : slash + 1;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    if (name.empty() || name == "." || name == "..") name = "game";
    return name;
}

bool make_folders(const std::string& path)
{
    for (std::size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace world
