// vocabulary.cpp: translators from the fixed vocabulary of the language to numbers.
#include "world/vocabulary.h"

#include "world/containment.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/world.h"

namespace world {

namespace {

// Translates the fixed names of the game language into numbers. The constant tables go out as
// spans to the word index of world/lookup, while the resolve functions search hash indexes of
// their own over the same entries. An attribute's bit is handed out by attribute_value, which for
// DARKNESS first recomputes the bit from the light at the player's location. set_defaults fills
// records that create_builtin_variables must already have made.
constexpr named_value fixed_word_names[] = {
    {"objects", static_cast<std::int32_t>(fixed_word::object_count)},
    {"screen_width", static_cast<std::int32_t>(fixed_word::screen_width)},
    {"screen_depth", static_cast<std::int32_t>(fixed_word::screen_depth)},
    {"destination", static_cast<std::int32_t>(fixed_word::movement_destination)},
    {"$integer", static_cast<std::int32_t>(fixed_word::matched_integer)},
    {"*held", static_cast<std::int32_t>(fixed_word::scope_word)},
    {"*here", static_cast<std::int32_t>(fixed_word::scope_word)},
    {"*anywhere", static_cast<std::int32_t>(fixed_word::scope_word)},
    {"*present", static_cast<std::int32_t>(fixed_word::scope_word)},
    {"scenery", static_cast<std::int32_t>(fixed_word::scenery)},
    {"heavy", static_cast<std::int32_t>(fixed_word::heavy)},
    {"interpreter", static_cast<std::int32_t>(fixed_word::interpreter)},
    {"random", static_cast<std::int32_t>(fixed_word::random)},
    {"true", static_cast<std::int32_t>(fixed_word::truth)},
    {"false", static_cast<std::int32_t>(fixed_word::nothing)},
    {"null", static_cast<std::int32_t>(fixed_word::nothing)},
    {"nowhere", static_cast<std::int32_t>(fixed_word::nothing)},
};

// Location attributes first, then object attributes; both share the same bits.
constexpr named_value attribute_table[] = {
    {"VISITED", 1}, {"DARK", 2}, {"ON_WATER", 4}, {"UNDER_WATER", 8}, {"WITHOUT_AIR", 16},
    {"OUTDOORS", 32}, {"MID_AIR", 64}, {"TIGHT_ROPE", 128}, {"POLLUTED", 256}, {"SOLVED", 512},
    {"MID_WATER", 1024}, {"DARKNESS", 2048},
    {"CLOSED", 1}, {"LOCKED", 2}, {"DEAD", 4}, {"IGNITABLE", 8}, {"WORN", 16}, {"CONCEALING", 32},
    {"LUMINOUS", 64}, {"WEARABLE", 128}, {"CLOSABLE", 256}, {"LOCKABLE", 512}, {"ANIMATE", 1024},
    {"LIQUID", 2048}, {"CONTAINER", 4096}, {"SURFACE", 8192}, {"PLURAL", 16384},
    {"FLAMMABLE", 32768}, {"BURNING", 65536}, {"LOCATION", 131072}, {"ON", 262144},
    {"DAMAGED", 524288}, {"FEMALE", 1048576}, {"POSSESSIVE", 2097152}, {"OUT_OF_REACH", 4194304},
    {"TOUCHED", 8388608}, {"SCORED", 16777216}, {"SITTING", 33554432}, {"CUSTOM1", 67108864},
    {"CUSTOM2", 134217728}, {"CUSTOM3", 268435456}, {"CUSTOM4", 536870912},
    {"CUSTOM5", 1073741824},
};

// The word index narrows these numbers to std::int8_t and keeps -1 for no direction, so they must
// stay within 0 to 127.
constexpr named_value direction_table[] = {
    {"north", 0}, {"south", 1}, {"east", 2}, {"west", 3}, {"northeast", 4}, {"northwest", 5},
    {"southeast", 6}, {"southwest", 7}, {"up", 8}, {"down", 9}, {"in", 10}, {"out", 11},
};

// The numbers are positions in object_type::element and must agree with mass_element,
// quantity_element and parent_element; "quantity" and "capacity" are two names for cell 7.
constexpr named_value element_table[] = {
    {"group", 0}, {"one", 1}, {"two", 2}, {"three", 3}, {"next", 4}, {"previous", 5},
    {"mass", 6}, {"quantity", 7}, {"capacity", 7}, {"points", 8}, {"counter", 9},
    {"index", 10}, {"status", 11}, {"parent", 12},
};

// Entries follow the order of builtin_variable, since set_defaults pairs them with the records by
// position: MAX_RAND is 6 in the enum and sits at index 6 here.
constexpr named_value builtin_defaults[] = {
    {"COMPASS", 0}, {"TOTAL_MOVES", 0}, {"TIME", 0}, {"SCORE", 0},
    {"INTERNAL_VERSION", 1}, {"DISPLAY_MODE", 0}, {"MAX_RAND", 100}, {"ARGUMENT", 0},
};

// Bring the DARKNESS bit of the player's location up to date. While the game loads there
// may be no placed player yet; then no record is touched.
void refresh_darkness()
{
    object_type* location = object_at(player_location());
    if (location == nullptr) return;
    // check_light tests DARK, not DARKNESS, so the result does not feed on itself: a location with
    // attributes 2 and no luminous object in scope becomes 2050.
    if (check_light(player_location()))
        location->attributes &= ~DARKNESS;
    else
        location->attributes |= DARKNESS;
}

// Every value of the game's functions passes through these translators, so each table is
// searched through a hash index built on first use.
using word_index = keyword_index<named_value>;

}  // namespace

// The spans view tables of static storage, so the entry pointers that the word index keeps stay
// good for the whole run.
std::span<const named_value> fixed_word_list() { return fixed_word_names; }
std::span<const named_value> attribute_list() { return attribute_table; }
std::span<const named_value> direction_list() { return direction_table; }
std::span<const named_value> element_list() { return element_table; }

std::int32_t attribute_value(const named_value& attribute)
{
    // Compared by name, because LIQUID has the same bit 2048 and needs no refresh; the update
    // comes before the caller can test the bit.
    if (is(attribute.name, "DARKNESS")) refresh_darkness();
    return attribute.value;
}

std::int32_t attribute_resolve(const char* name)
{
    static const word_index index(attribute_table);
    const named_value* found = index.find(name);
    // No entry has the value 0, so 0 can only mean an unknown name.
    return found ? attribute_value(*found) : 0;
}

int direction_resolve(const char* name)
{
    static const word_index index(direction_table);
    const named_value* found = index.find(name);
    return found ? found->value : -1;
}

int element_resolve(const char* name)
{
    static const word_index index(element_table);
    const named_value* found = index.find(name);
    return found ? found->value : -1;
}

void set_defaults()
{
    // Only name and value are written; value_backup and the list links stay as they are.
    for (int index = 0; index < builtin_count; index++) {
        copy_field(variable[index]->name, builtin_defaults[index].name);
        variable[index]->value = builtin_defaults[index].value;
    }
}

}  // namespace world
