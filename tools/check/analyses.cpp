// analyses.cpp: the one order of narv-check's analyses, shared by the tools that read a game
// through them.
#include "check/analyses.h"

#include "check/bodies.h"
#include "check/game.h"
#include "check/lints.h"
#include "check/load.h"
#include "check/names.h"
#include "check/source.h"
#include "check/world.h"

namespace check {

void analyse_game()
{
    load_game();
    read_source();
    index_names();
    report_load_messages();
    check_lines();
    check_bodies();
    check_declarations();
    check_grammar();
    check_reachability();
    check_world();
    check_text_lints();
}

}  // namespace check
