// value.cpp: value resolution, variable and constant lookups, integer literals and random numbers.
#include "values/value.h"

#include <cstring>
#include <optional>
#include <random>

#include "text/messages.h"
#include "values/references.h"
#include "world/lookup.h"
#include "world/settings.h"
#include "world/vocabulary.h"

namespace values {

namespace {

// Made from the seed of seed_random when the first number is drawn: seeding is most of the
// generator's cost, and many runs draw none. With no seed given it has the default seed.
std::optional<std::mt19937> generator;
std::mt19937::result_type generator_seed = std::mt19937::default_seed;

// The number a fixed value word stands for.
std::int32_t fixed_value(world::fixed_word fixed)
{
    switch (fixed) {
    case world::fixed_word::object_count: return static_cast<std::int32_t>(world::objects);
    case world::fixed_word::screen_width: return world::settings.screen_width;
    case world::fixed_word::screen_depth: return world::settings.screen_depth;
    case world::fixed_word::movement_destination: return world::destination;
    case world::fixed_word::matched_integer: return world::integer;
    case world::fixed_word::scenery: return world::scenery_mass;
    case world::fixed_word::heavy: return world::heavy_mass;
    case world::fixed_word::random: return random_number();
    case world::fixed_word::interpreter:
    case world::fixed_word::truth: return 1;
    case world::fixed_word::scope_word:
    case world::fixed_word::nothing:
    case world::fixed_word::none: break;
    }
    return 0;
}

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
    generator_seed = static_cast<std::mt19937::result_type>(seed);
    generator.reset();
}

std::int32_t random_number()
{
    if (!generator) generator.emplace(generator_seed);
    std::int64_t r = static_cast<std::int64_t>((*generator)() & 0x7fffffffu);
    std::int64_t bound = world::builtin(world::MAX_RAND);
    return static_cast<std::int32_t>(r * bound / 2147483648LL);
}

std::int32_t value_of(const char* word)
{
    // One look at the word index answers for every table; the order of the tries below
    // decides what a word means when it names several things.
    const world::word_meaning* meaning = world::meaning_of(word);
    if (meaning == nullptr) {
        // A word that names nothing may still be an element reference or a number; a number
        // holds no parenthesis, so the cheaper test comes first.
        if (validate(word)) return read_integer(word);
        if (object_element_resolve(word)) return oec;
        text::unkvarrun(word);
        return 0;
    }
    if (meaning->fixed != world::fixed_word::none) return fixed_value(meaning->fixed);
    if (meaning->constant) return meaning->constant->value;
    if (meaning->variable) return meaning->variable->value;
    if (meaning->parenthesis && object_element_resolve(word)) return oec;
    if (meaning->attribute) return world::attribute_value(*meaning->attribute);
    if (std::int32_t number = object_meant(*meaning)) return number;
    if (meaning->element != -1) return meaning->element;
    if (meaning->direction != -1) return meaning->direction;
    if (validate(word)) return read_integer(word);
    text::unkvarrun(word);
    return 0;
}

}  // namespace values
