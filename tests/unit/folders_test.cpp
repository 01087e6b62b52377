// folders_test.cpp: the player's folders come from the XDG variables and $HOME alone; where
// neither holds an absolute path there is no folder (saves go to /tmp/, no history is kept).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "world/folders.h"

namespace {

// Set `name` to `value`, or unset it for null.
void set_variable(const char* name, const char* value)
{
    if (value == nullptr)
        unsetenv(name);
    else
        setenv(name, value, 1);
}

TEST(PlayerFolder, ComesFromTheVariablesAndHomeAlone)
{
    struct case_type {
        const char* home;
        const char* data_home;
        const char* state_home;
        std::string data;
        std::string state;
    };
    const case_type cases[] = {
        {"/home/me", nullptr, nullptr, "/home/me/.local/share", "/home/me/.local/state"},
        {"/home/me", "/data", "relative", "/data", "/home/me/.local/state"},
        {nullptr, "/data", "/state", "/data", "/state"},
        {nullptr, nullptr, nullptr, "", ""},
        {"", nullptr, nullptr, "", ""},
        {"home/me", "", nullptr, "", ""},
    };
    for (const case_type& each : cases) {
        set_variable("HOME", each.home);
        set_variable("XDG_DATA_HOME", each.data_home);
        set_variable("XDG_STATE_HOME", each.state_home);
        SCOPED_TRACE(each.home == nullptr ? "(HOME unset)" : each.home);
        EXPECT_EQ(world::player_folder(world::folder_kind::data), each.data);
        EXPECT_EQ(world::player_folder(world::folder_kind::state), each.state);
    }
}

}  // namespace
