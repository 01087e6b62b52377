// browser.cpp: the web page's side of the keyboard, the pager's pauses, the screen size,
// clear-screen and the output of a long command, through functions of the page
// (Module.narvWaitForInput, narvPageBreak, narvWaitForPauses, narvClearView,
// narvOfferOutput). Empty in the console program.
#include "text/browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdint>
#include <cstdio>

#include "world/settings.h"

// Asyncify sets the stack aside while the page's promise is pending. The promise gives the
// screen's size, which lands in screen[0] (columns) and screen[1] (lines), and the pauses the
// player has not passed, in screen[2].
EM_ASYNC_JS(void, narv_wait_for_input, (int single_key, std::int32_t* screen), {
    const answer = await Module.narvWaitForInput(single_key !== 0);
    HEAP32[screen >> 2] = answer.columns;
    HEAP32[(screen >> 2) + 1] = answer.lines;
    HEAP32[(screen >> 2) + 2] = answer.pauses;
});

EM_JS(void, narv_page_break, (), { Module.narvPageBreak(); });

// As narv_wait_for_input, once no more than `most` pauses stand.
EM_ASYNC_JS(void, narv_wait_for_pauses, (int most, std::int32_t* screen), {
    const answer = await Module.narvWaitForPauses(most);
    HEAP32[screen >> 2] = answer.columns;
    HEAP32[(screen >> 2) + 1] = answer.lines;
    HEAP32[(screen >> 2) + 2] = answer.pauses;
});

EM_JS(void, narv_clear_view, (), { Module.narvClearView(); });

// A plain call, not a wait: the engine's hot path must stay off Asyncify's path to one.
EM_JS(void, narv_offer_output, (), { Module.narvOfferOutput(); });

namespace text {

int pauses_held = 0;
int lines_until_offer = lines_between_offers;

namespace {

// What the page answered at a wait: its screen size, for the writer from the next text on,
// and the pauses still held.
void take_answer(const std::int32_t (&screen)[3])
{
    world::settings.screen_width = screen[0];
    world::settings.screen_depth = screen[1];
    world::clamp_screen_size(world::settings);
    pauses_held = screen[2];
}

}  // namespace

void browser_wait_for_keyboard(bool single_key)
{
    std::int32_t screen[3] = {world::settings.screen_width, world::settings.screen_depth, 0};
    narv_wait_for_input(single_key ? 1 : 0, screen);
    take_answer(screen);
}

void browser_page_break()
{
    std::fflush(stdout);
    narv_page_break();
    pauses_held++;
}

void browser_wait_for_pauses()
{
    std::fflush(stdout);
    std::int32_t screen[3] = {world::settings.screen_width, world::settings.screen_depth, 0};
    narv_wait_for_pauses(most_pauses_held, screen);
    take_answer(screen);
}

void browser_clear_view()
{
    std::fflush(stdout);
    narv_clear_view();
}

void browser_offer_output()
{
    lines_until_offer = lines_between_offers;
    std::fflush(stdout);
    narv_offer_output();
}

}  // namespace text

#endif
