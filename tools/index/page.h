// page.h: the world index of a game as one self-contained HTML page.
#pragma once

#include <string>

#include "index/world_index.h"

namespace index_page {

// The page: the map (`svg`, or when it is empty, `missing_map`: why there is none and how to
// get it), the objects where they start, the actions, the functions nothing runs, the
// words, variables and constants; every item linked to its FILE:LINE.
std::string page_text(const world_index& gathered, const std::string& svg, const std::string& missing_map);

}  // namespace index_page
