// scope.cpp: the explanations of an object position whose object is not where the grammar wants it.
#include "parser/scope.h"

#include "text/sentences.h"
#include "text/writer.h"
#include "world/containment.h"
#include "world/fields.h"
#include "world/world.h"

namespace parser {

using world::is;

namespace {

void explain(const char* before, std::int32_t number, const char* after)
{
    text::write_text(before);
    text::sentence_output(number, 0);
    text::write_text(after);
}

void possessor_has(std::int32_t number)
{
    text::sentence_output(world::parent, 1);
    explain(" currently has ", number, ".^");
}

}  // namespace

bool position(std::int32_t number, const char* scope_word)
{
    if (is(scope_word, "*anywhere")) return true;
    const std::int32_t location = world::player_location();
    const std::int32_t container = world::parent_of_object(number);
    if (is(scope_word, "*held")) {
        if (world::valid_object(number) && container == world::player) return true;
        explain("You are not holding ", number, ".^");
        return false;
    }
    if (is(scope_word, "*here")) {
        if (container == location || number == location) return true;
        if (container == world::player) {
            explain("That will be a bit hard while you're holding ", number, ".^");
            return false;
        }
        if (world::find_parent(number)) {
            if (!world::has_attribute(world::parent, world::POSSESSIVE)) return true;
            possessor_has(number);
            return false;
        }
        explain("You don't see ", number, " here.^");
        return false;
    }
    if (world::valid_object(number) && (container == location || container == world::player)) return true;
    // A location that stands nowhere is reachable when it is the player's own, and find_parent
    // then leaves `parent` as an earlier walk set it: a possessive container found by that walk
    // must not claim the location.
    if (world::valid_object(number) && container == 0 && number == location) return true;
    if (world::find_parent(number)) {
        if (!world::has_attribute(world::parent, world::POSSESSIVE) || !is(scope_word, "*present")) return true;
        possessor_has(number);
        return false;
    }
    explain("You don't see ", number, " here.^");
    return false;
}

}  // namespace parser
