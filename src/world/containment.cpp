// containment.cpp: the parent walk, scopes and light, over the parent elements of the object table.
#include "world/containment.h"

#include "world/fields.h"
#include "world/world.h"

namespace world {

std::int32_t parent = 0;

namespace {

// A container is shut when it has the bit of CLOSED or of CONCEALING.
bool shut(std::int32_t number)
{
    object_type* record = object_at(number);
    return record && (record->attributes & (CLOSED | CONCEALING)) != 0;
}

}  // namespace

bool find_parent(std::int32_t number)
{
    const std::int32_t location = player_location();
    // A walk longer than the object table has gone round a containment cycle.
    for (int steps = 0; steps <= objects; steps++) {
        std::int32_t container = parent_of_object(number);
        if (container == 0) return number == location;
        parent = container;
        if (!valid_object(container)) return false;
        std::int32_t above = parent_of_object(container);
        if (above == player || above == location) return !shut(container);
        if (container == location) return true;
        if (shut(container)) return false;
        number = container;
    }
    return false;
}

bool scope(std::int32_t number, const char* scope_word)
{
    if (is(scope_word, "*anywhere")) return true;
    if (!valid_object(number)) return false;
    const std::int32_t location = player_location();
    const std::int32_t container = parent_of_object(number);
    if (is(scope_word, "*held")) return container == player;
    if (is(scope_word, "*here")) {
        if (container == location || number == location) return true;
        if (container == player) return false;
        return find_parent(number) && !has_attribute(parent, CONCEALING);
    }
    return find_parent(number);
}

bool parent_of(std::int32_t ancestor, std::int32_t number)
{
    for (int steps = 0; steps <= objects; steps++) {
        std::int32_t container = parent_of_object(number);
        if (container == 0 || !valid_object(container)) return false;
        if (shut(container)) return false;
        if (container == ancestor) return true;
        number = container;
    }
    return false;
}

int check_light(std::int32_t location)
{
    if (!has_attribute(location, DARK)) return 1;
    for (std::int32_t number = 1; number <= objects; number++)
        if (has_attribute(number, LUMINOUS) && scope(number, "*present")) return 1;
    return 0;
}

}  // namespace world
