// value.cpp: value resolution, variable and constant lookups, integer literals and random numbers.
#include "values/value.h"

#include <cstring>
#include <random>

#include "control/config.h"
#include "interpreter/errors.h"
#include "values/references.h"
#include "world/lookup.h"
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
    std::int64_t value = 0;
    for (; *c >= '0' && *c <= '9'; c++) {
        value = value * 10 + (*c - '0');
        if (value > 2147483648LL) value = 2147483648LL;  // enough to clamp either way
    }
    if (negative) value = -value;
    if (value > 2147483647LL) value = 2147483647LL;
    return static_cast<std::int32_t>(value);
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
    static constexpr const char* scope_words[] = {"*held", "*here", "*anywhere", "*present"};
    if (std::strcmp(word, "objects") == 0) return world::objects;
    if (std::strcmp(word, "screen_width") == 0) return control::screen_width;
    if (std::strcmp(word, "screen_depth") == 0) return control::screen_depth;
    if (std::strcmp(word, "destination") == 0) return world::destination;
    if (std::strcmp(word, "$integer") == 0) return world::integer;
    for (const char* scope : scope_words)
        if (std::strcmp(word, scope) == 0) return 0;
    if (std::strcmp(word, "scenery") == 0) return 100;
    if (std::strcmp(word, "heavy") == 0) return 99;
    if (std::strcmp(word, "interpreter") == 0) return 1;
    if (std::strcmp(word, "random") == 0) return random_number();
    if (std::strcmp(word, "true") == 0) return 1;
    if (std::strcmp(word, "false") == 0 || std::strcmp(word, "null") == 0 ||
        std::strcmp(word, "nowhere") == 0)
        return 0;
    if (world::constant_type* constant = constant_resolve(word)) return constant->value;
    if (world::variable_type* variable = variable_resolve(word)) return variable->value;
    if (object_element_resolve(word)) return world::oec;
    if (std::int32_t bit = world::attribute_resolve(word)) return bit;
    if (std::int32_t number = object_resolve(word)) return number;
    int index = world::element_resolve(word);
    if (index != -1) return index;
    index = world::direction_resolve(word);
    if (index != -1) return index;
    if (validate(word)) return read_integer(word);
    interpreter::unkvarrun(word);
    return 0;
}

}  // namespace values
