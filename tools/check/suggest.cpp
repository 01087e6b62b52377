// suggest.cpp: the nearest known word to a misspelt one.
#include "check/suggest.h"

#include <algorithm>
#include <cstdlib>

namespace check {

bool is_one_of(const std::vector<std::string>& list, const std::string& word)
{
    for (const std::string& entry : list)
        if (entry == word) return true;
    return false;
}

int edit_distance(const std::string& a, const std::string& b)
{
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; i++) d[i][0] = static_cast<int>(i);
    for (std::size_t j = 0; j <= m; j++) d[0][j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; i++) {
        for (std::size_t j = 1; j <= m; j++) {
            int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

std::string nearest(const std::string& typed, const std::vector<std::string>& candidates)
{
    const int allowed = typed.size() <= 4 ? 1 : typed.size() <= 8 ? 2 : 3;
    std::string best;
    int best_distance = allowed + 1;
    for (const std::string& candidate : candidates) {
        if (candidate == typed) continue;
        int length_gap =
            std::abs(static_cast<int>(candidate.size()) - static_cast<int>(typed.size()));
        if (length_gap >= best_distance) continue;
        int distance = edit_distance(typed, candidate);
        if (distance < best_distance && distance < static_cast<int>(typed.size())) {
            best = candidate;
            best_distance = distance;
        }
    }
    return best;
}

std::string did_you_mean(const std::string& typed, const std::vector<std::string>& candidates)
{
    return did_you_mean_text(nearest(typed, candidates));
}

std::string did_you_mean_text(const std::string& found)
{
    return found.empty() ? "" : " (did you mean \"" + found + "\"?)";
}

const std::vector<std::string>& attribute_names()
{
    static const std::vector<std::string> names = {
        "VISITED",   "DARK",       "ON_WATER", "UNDER_WATER", "WITHOUT_AIR",  "OUTDOORS",
        "MID_AIR",   "TIGHT_ROPE", "POLLUTED", "SOLVED",      "MID_WATER",    "DARKNESS",
        "CLOSED",    "LOCKED",     "DEAD",     "IGNITABLE",   "WORN",         "CONCEALING",
        "LUMINOUS",  "WEARABLE",   "CLOSABLE", "LOCKABLE",    "ANIMATE",      "LIQUID",
        "CONTAINER", "SURFACE",    "PLURAL",   "FLAMMABLE",   "BURNING",      "LOCATION",
        "ON",        "DAMAGED",    "FEMALE",   "POSSESSIVE",  "OUT_OF_REACH", "TOUCHED",
        "SCORED",    "SITTING",    "CUSTOM1",  "CUSTOM2",     "CUSTOM3",      "CUSTOM4",
        "CUSTOM5"};
    return names;
}

const std::vector<std::string>& direction_names()
{
    static const std::vector<std::string> names = {
        "north",     "south",     "east", "west", "northeast", "northwest",
        "southeast", "southwest", "up",   "down", "in",        "out"};
    return names;
}

const std::vector<std::string>& element_names()
{
    static const std::vector<std::string> names = {
        "group",    "one",      "two",    "three",   "next",  "previous", "mass",
        "quantity", "capacity", "points", "counter", "index", "status",   "parent"};
    return names;
}

const std::vector<std::string>& keyword_names()
{
    static const std::vector<std::string> names = {
        "object",    "location", "variable", "constant", "synonym", "filter", "grammar",
        "parameter", "prefix",   "has",      "static",   "player",  "short",  "long"};
    return names;
}

const std::vector<std::string>& fixed_value_words()
{
    static const std::vector<std::string> names = {
        "objects", "screen_width", "screen_depth", "destination", "$integer", "*held",
        "*here",   "*anywhere",    "*present",     "scenery",     "heavy",    "interpreter",
        "random",  "true",         "false",        "null",        "nowhere"};
    return names;
}

const std::vector<std::string>& reference_words()
{
    static const std::vector<std::string> names = {"noun1",  "noun2", "noun3", "noun4",
                                                   "player", "here",  "self"};
    return names;
}

const std::vector<std::string>& scope_words()
{
    static const std::vector<std::string> names = {"*held", "*here", "*anywhere", "*present"};
    return names;
}

const std::vector<std::string>& macro_names()
{
    static const std::vector<std::string> names = {
        "list",   "the",   "is",   "isnt", "does", "doesnt", "s",    "names",
        "+names", "label", "List", "The",  "Is",   "Isnt",   "Does", "Doesnt"};
    return names;
}

}  // namespace check
