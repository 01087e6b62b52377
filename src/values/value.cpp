// value.cpp: value resolution, variable and constant lookups, integer literals and random numbers.
#include "values/value.h"

#include <cstring>
#include <random>

#include "text/messages.h"
#include "values/references.h"
#include "world/keywords.h"
#include "world/lookup.h"
#include "world/settings.h"
#include "world/vocabulary.h"

namespace values {

namespace {

std::mt19937 generator;                       // seeded once by seed_random at start-up

// The fixed value words, which come before every name the game declares.
struct fixed_word {
    const char* name;
    std::int32_t (*value)();
};

std::int32_t zero() { return 0; }
std::int32_t one() { return 1; }

constexpr fixed_word fixed_words[] = {
    {"objects", [] { return static_cast<std::int32_t>(world::objects); }},
    {"screen_width", [] { return world::screen_width; }},
    {"screen_depth", [] { return world::screen_depth; }},
    {"destination", [] { return world::destination; }},
    {"$integer", [] { return world::integer; }},
    {"*held", zero},
    {"*here", zero},
    {"*anywhere", zero},
    {"*present", zero},
    {"scenery", [] { return world::scenery_mass; }},
    {"heavy", [] { return world::heavy_mass; }},
    {"interpreter", one},
    {"random", random_number},
    {"true", one},
    {"false", zero},
    {"null", zero},
    {"nowhere", zero},
};

}  // namespace

world::variable_type* variable_resolve(const char* name)
{
    return world::find_variable(name);
}

world::constant_type* constant_resolve(const char* name)
{
    return world::find_constant(name);
}

bool validate(const char* word)
{
    for (const char* c = word; *c != '\0'; c++)
        if (!((*c >= '0' && *c <= '9') || *c == '-')) return false;
    return true;
}

std::int32_t read_integer(const char* word)
{
    const char* c = word;
    bool negative = false;
    if (*c == '+' || *c == '-') {
        negative = *c == '-';
        c++;
    }
    clamped_decimal number;
    for (; *c >= '0' && *c <= '9'; c++) number.add(*c);
    return number.value(negative);
}

void seed_random(std::uint64_t seed)
{
    generator.seed(static_cast<std::mt19937::result_type>(seed));
}

std::int32_t random_number()
{
    std::int64_t r = static_cast<std::int64_t>(generator() & 0x7fffffffu);
    std::int64_t bound = world::builtin(world::MAX_RAND);
    return static_cast<std::int32_t>(r * bound / 2147483648LL);
}

std::int32_t value_of(const char* word)
{
    static const world::keyword_index<fixed_word> fixed_index(fixed_words);
    if (const fixed_word* fixed = fixed_index.find(word)) return fixed->value();
    if (world::constant_type* constant = constant_resolve(word)) return constant->value;
    if (world::variable_type* variable = variable_resolve(word)) return variable->value;
    if (object_element_resolve(word)) return oec;
    if (std::int32_t bit = world::attribute_resolve(word)) return bit;
    if (std::int32_t number = object_resolve(word)) return number;
    int index = world::element_resolve(word);
    if (index != -1) return index;
    index = world::direction_resolve(word);
    if (index != -1) return index;
    if (validate(word)) return read_integer(word);
    text::unkvarrun(word);
    return 0;
}

}  // namespace values
