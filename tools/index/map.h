// map.h: the map of a game's locations as a Graphviz graph, and drawn by `dot`.
#pragma once

#include <string>

#include "index/world_index.h"

namespace index_page {

// The DOT source of the map: a box for every location with its short name, an arrow for
// every exit labelled with its direction, dashed for an exit set at run time, and the
// locations the player cannot reach filled grey. Each node links to the location's entry
// on the page ("#record-N").
std::string map_source(const world_index& gathered);

// The map drawn as SVG by `dot` from the DOT file `dot_file`; false when dot is not
// installed or fails, with what it said in `problem`.
bool draw_map(const std::string& dot_file, std::string& svg, std::string& problem);

}  // namespace index_page
