// browser.cpp: the web page's side of the keyboard, the screen size and clear-screen, through
// functions of the page (Module.narvWaitForInput, Module.narvClearView). Empty in the console
// program.
#include "text/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdint>
#include <cstdio>

#include "world/settings.h"

// Asyncify sets the stack aside while the page's promise is pending. The promise gives the
// screen's size, which lands in size[0] (columns) and size[1] (lines).
EM_ASYNC_JS(void, narv_wait_for_input, (int single_key, std::int32_t* size), {
    const screen = await Module.narvWaitForInput(single_key !== 0);
    HEAP32[size >> 2] = screen.columns;
    HEAP32[(size >> 2) + 1] = screen.lines;
});

EM_JS(void, narv_clear_view, (), { Module.narvClearView(); });

namespace text {

void browser_wait_for_keyboard(bool single_key)
{
    std::int32_t size[2] = {world::settings.screen_width, world::settings.screen_depth};
    narv_wait_for_input(single_key ? 1 : 0, size);
    world::settings.screen_width = size[0];
    world::settings.screen_depth = size[1];
    world::clamp_screen_size(world::settings);
}

void browser_clear_view()
{
    std::fflush(stdout);
    narv_clear_view();
}

}  // namespace text

#endif
