// grammar.h: matching a player's command against the grammar tree and running its action.
#pragma once

#include <span>
#include <string>

#include "world/world.h"

namespace parser {

// The functions that the matcher names after an action A besides its specific ones
// ("A_" and labels), each a prefix and A: "+before_A" runs first, "+A" when no specific
// function takes the command, "+after_A" last, and "+default_A" is what "override" runs
// when the override function does not take it.
enum class action_function { before, general, after, fallback };

struct action_function_type {
    action_function which;
    const char* prefix;
};

// Every action function with its prefix, in the order of `action_function`.
std::span<const action_function_type> action_function_list();

// The name of function `which` of action `action`.
std::string action_function_name(action_function which, const std::string& action);

// What joins an action, or its second object's label, to the label an override function
// names: "put_override_ball", "put_box_override_ball".
constexpr char override_joint[] = "_override_";

extern char after_function[world::command_capacity + 1];   // "+after_" and the action, named
                                              // for each action and run at its end: a command
                                              // that a "proxy" matched meanwhile renames it

// Match the words from wp on against the grammar; on a match run the action's functions.
void parser();

// Explain why the command failed at wp, and take no time.
void diagnose();

}  // namespace parser
