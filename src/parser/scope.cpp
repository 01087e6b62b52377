// scope.cpp: scope and containment tests over the parent elements of the object table.
#include "parser/scope.h"

#include <cstring>

#include "text/sentences.h"
#include "text/writer.h"
#include "world/vocabulary.h"
#include "world/fields.h"
#include "world/world.h"

namespace parser {

using world::is;
namespace {

// A container is shut when it has the bit of CLOSED or of CONCEALING.
bool shut(std::int32_t number)
{
    world::object_type* record = world::object_at(number);
    return record && (record->attributes & (world::CLOSED | world::CONCEALING)) != 0;
}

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

bool find_parent(std::int32_t number)
{
    const std::int32_t location = world::player_location();
    // A walk longer than the object table has gone round a containment cycle.
    for (int steps = 0; steps <= world::objects; steps++) {
        std::int32_t container = world::parent_of_object(number);
        if (container == 0) return number == location;
        world::parent = container;
        if (!world::valid_object(container)) return false;
        std::int32_t above = world::parent_of_object(container);
        if (above == world::player || above == location) return !shut(container);
        if (container == location) return true;
        if (shut(container)) return false;
        number = container;
    }
    return false;
}

bool scope(std::int32_t number, const char* scope_word)
{
    if (is(scope_word, "*anywhere")) return true;
    if (!world::valid_object(number)) return false;
    const std::int32_t location = world::player_location();
    const std::int32_t container = world::parent_of_object(number);
    if (is(scope_word, "*held")) return container == world::player;
    if (is(scope_word, "*here")) {
        if (container == location || number == location) return true;
        if (container == world::player) return false;
        return find_parent(number) && !world::has_attribute(world::parent, world::CONCEALING);
    }
    return find_parent(number);
}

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
        if (find_parent(number)) {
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
    if (find_parent(number)) {
        if (!world::has_attribute(world::parent, world::POSSESSIVE) || !is(scope_word, "*present")) return true;
        possessor_has(number);
        return false;
    }
    explain("You don't see ", number, " here.^");
    return false;
}

bool parent_of(std::int32_t ancestor, std::int32_t number)
{
    for (int steps = 0; steps <= world::objects; steps++) {
        std::int32_t container = world::parent_of_object(number);
        if (container == 0 || !world::valid_object(container)) return false;
        if (shut(container)) return false;
        if (container == ancestor) return true;
        number = container;
    }
    return false;
}

}  // namespace parser
