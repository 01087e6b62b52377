// browser.h: what the web page's interpreter asks of the page: the keyboard wait, the pager's
// pauses, the screen size that follows the window, clearing the page's view, and showing
// what a long command wrote while it runs. The console program never calls these.
#pragma once

namespace text {

// Wait until the page holds input that has not been read yet, with the program's stack set
// aside; `single_key` tells the page that the pager waits for one key, not a command line.
// The page then hands over the columns and lines of its text area, which the writer uses
// from the next text on (raised to the smallest screen as at start-up).
void browser_wait_for_keyboard(bool single_key);

// The pager's pause at a full screen: standard output is flushed and the page told that the
// pager's prompt ends it. The page holds what follows until the player's key; the program
// does not wait.
void browser_page_break();

// The pauses told to the page that the player has not passed yet, as far as the program
// knows: counted up at each pause, and set from the page at every wait.
extern int pauses_held;
constexpr int most_pauses_held = 3;  // so a game that writes without end is held back

// Wait until the player has passed pauses enough that no more than most_pauses_held stand;
// the page hands over its screen size as at a keyboard wait.
void browser_wait_for_pauses();

// The body lines still to be performed before the page is next offered the output pending.
extern int lines_until_offer;
constexpr int lines_between_offers = 4096;  // well under a millisecond of plain lines

// Standard output is flushed and the page offered what it has not shown: it shows it when a
// while has passed since it last did, so that a command running on for long shows what it
// wrote before. Never waits.
void browser_offer_output();

// Called by the engine before each performed body line, where Asyncify can set the stack
// aside: bounds what the page holds for the player when a game writes without end, and
// every few thousand lines offers the page the output pending.
inline void before_body_line()
{
    if (pauses_held > most_pauses_held) browser_wait_for_pauses();
    if (--lines_until_offer == 0) browser_offer_output();
}

// Standard output is flushed, then the page is told to clear its view: the page, not a run
// of line feeds, puts the following text at the top, with the earlier text above it.
void browser_clear_view();

}  // namespace text
