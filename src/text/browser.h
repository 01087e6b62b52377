// browser.h: what the web page's interpreter asks of the page: the keyboard wait, the screen
// size that follows the window, and clearing the page's view. The console program never
// calls these.
#pragma once

namespace text {

// Wait until the page holds input that has not been read yet, with the program's stack set
// aside; `single_key` tells the page that the pager waits for one key, not a command line.
// The page then hands over the columns and lines of its text area, which the writer uses
// from the next text on (raised to the smallest screen as at start-up).
void browser_wait_for_keyboard(bool single_key);

// Standard output is flushed, then the page is told to clear its view: the page, not a run
// of line feeds, puts the following text at the top, with the earlier text above it.
void browser_clear_view();

}  // namespace text
