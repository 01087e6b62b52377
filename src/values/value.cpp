// value.cpp: value resolution, variable and constant lookups, integer literals and random numbers.
#include "values/value.h"

#include <cstring>
#include <random>
#include <string_view>
#include <unordered_map>

#include "text/messages.h"
#include "values/references.h"
#include "world/lookup.h"
#include "world/settings.h"
#include "world/vocabulary.h"

namespace values {

namespace {

std::mt19937 generator;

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
    // The fixed words come before every name the game declares.
    enum class fixed { objects, screen_width, screen_depth, destination, integer, scope, scenery,
                       heavy, interpreter, random, one, zero };
    static const std::unordered_map<std::string_view, fixed> fixed_words = {
        {"objects", fixed::objects},         {"screen_width", fixed::screen_width},
        {"screen_depth", fixed::screen_depth}, {"destination", fixed::destination},
        {"$integer", fixed::integer},        {"*held", fixed::scope},
        {"*here", fixed::scope},             {"*anywhere", fixed::scope},
        {"*present", fixed::scope},          {"scenery", fixed::scenery},
        {"heavy", fixed::heavy},             {"interpreter", fixed::interpreter},
        {"random", fixed::random},           {"true", fixed::one},
        {"false", fixed::zero},              {"null", fixed::zero},
        {"nowhere", fixed::zero},
    };
    if (auto found = fixed_words.find(word); found != fixed_words.end()) {
        switch (found->second) {
        case fixed::objects: return world::objects;
        case fixed::screen_width: return world::screen_width;
        case fixed::screen_depth: return world::screen_depth;
        case fixed::destination: return world::destination;
        case fixed::integer: return world::integer;
        case fixed::scope: return 0;
        case fixed::scenery: return 100;
        case fixed::heavy: return 99;
        case fixed::interpreter: return 1;
        case fixed::random: return random_number();
        case fixed::one: return 1;
        case fixed::zero: return 0;
        }
    }
    if (world::constant_type* constant = constant_resolve(word)) return constant->value;
    if (world::variable_type* variable = variable_resolve(word)) return variable->value;
    if (object_element_resolve(word)) return values::oec;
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
