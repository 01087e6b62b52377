// value_test.cpp: integer literals, the fixed value words and random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "case_names.h"
#include "values/value.h"
#include "world/settings.h"
#include "world/world.h"

namespace {

constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

struct IntegerCase {
    const char* word;
    std::int32_t value;
};

class ReadInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadInteger, ReadsTheLeadingNumberClamped)
{
    EXPECT_EQ(values::read_integer(GetParam().word), GetParam().value) << '"' << GetParam().word << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Words, ReadInteger,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"42", 42}, IntegerCase{"007", 7},
                    IntegerCase{"-12", -12}, IntegerCase{"-0", 0},
                    // The configuration file also reads a plus sign.
                    IntegerCase{"+5", 5}, IntegerCase{"+-5", 0},
                    // Reading stops at the first character that is not a digit.
                    IntegerCase{"5-3", 5}, IntegerCase{"12abc", 12}, IntegerCase{"-7x9", -7},
                    // No leading digits: 0.
                    IntegerCase{"", 0}, IntegerCase{"-", 0}, IntegerCase{"--5", 0},
                    IntegerCase{"abc", 0}, IntegerCase{" 5", 0},
                    // The edges of the signed 32-bit range, and beyond them.
                    IntegerCase{"2147483647", int_max}, IntegerCase{"2147483648", int_max},
                    IntegerCase{"-2147483648", int_min}, IntegerCase{"-2147483649", int_min},
                    IntegerCase{"99999999999999999999999999", int_max},
                    IntegerCase{"-99999999999999999999999999", int_min},
                    IntegerCase{"0000000000000000000000000000012", 12}),
    unit_names::by_word_field{});

TEST(Validate, AcceptsOnlyDigitsAndMinusSigns)
{
    for (const char* word : {"0", "123", "007", "-", "--", "5-3", "-12", ""})
        EXPECT_TRUE(values::validate(word)) << '"' << word << '"';
    for (const char* word : {"12abc", "+5", " 5", "5 ", "1.5", "x", "\xd9"})
        EXPECT_FALSE(values::validate(word)) << '"' << word << '"';
}

struct FixedCase {
    const char* word;
    std::int32_t value;
};

class FixedWords : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedWords, HaveTheirValues)
{
    EXPECT_EQ(values::value_of(GetParam().word), GetParam().value) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, FixedWords,
    testing::Values(FixedCase{"scenery", 100}, FixedCase{"heavy", 99}, FixedCase{"interpreter", 1},
                    FixedCase{"true", 1}, FixedCase{"false", 0}, FixedCase{"null", 0},
                    FixedCase{"nowhere", 0}, FixedCase{"*held", 0}, FixedCase{"*here", 0},
                    FixedCase{"*anywhere", 0}, FixedCase{"*present", 0},
                    // Integer literals come last of all the forms; a lone minus sign and the
                    // empty word are literals of value 0.
                    FixedCase{"007", 7}, FixedCase{"-40", -40}, FixedCase{"5-3", 5},
                    FixedCase{"-", 0}, FixedCase{"", 0}, FixedCase{"2147483648", int_max}),
    unit_names::by_word_field{});

TEST(FixedWords, FollowTheSettingsAndTheObjectCount)
{
    world::settings.screen_width = 123;
    world::settings.screen_depth = 45;
    world::objects = 17;
    EXPECT_EQ(values::value_of("screen_width"), 123);
    EXPECT_EQ(values::value_of("screen_depth"), 45);
    EXPECT_EQ(values::value_of("objects"), 17);
    world::settings = world::settings_type{};
    world::objects = 0;
}

// Random numbers need only MAX_RAND, so a lone record stands in for the built-in variable.
class RandomNumbers : public testing::Test {
protected:
    void SetUp() override
    {
        saved = world::variable[world::MAX_RAND];
        world::variable[world::MAX_RAND] = &max_rand;
        values::seed_random(20261222);
    }
    void TearDown() override { world::variable[world::MAX_RAND] = saved; }

    // The smallest and largest of many draws with MAX_RAND at `bound`.
    std::pair<std::int32_t, std::int32_t> range_of_draws(std::int32_t bound)
    {
        max_rand.value = bound;
        std::int32_t low = int_max, high = int_min;
        for (int draw = 0; draw < 20000; draw++) {
            std::int32_t r = values::value_of("random");
            low = std::min(low, r);
            high = std::max(high, r);
        }
        return {low, high};
    }

    world::variable_type max_rand{"MAX_RAND", 100, 0, nullptr};
    world::variable_type* saved = nullptr;
};

TEST_F(RandomNumbers, StayBelowMaxRand)
{
    EXPECT_EQ(range_of_draws(100), std::make_pair(0, 99));
    EXPECT_EQ(range_of_draws(1), std::make_pair(0, 0));
    EXPECT_EQ(range_of_draws(0), std::make_pair(0, 0));
}

TEST_F(RandomNumbers, ANegativeMaxRandGivesNumbersUpToZero)
{
    EXPECT_EQ(range_of_draws(-3), std::make_pair(-2, 0));
}

TEST_F(RandomNumbers, TheWholeRangeWithoutOverflow)
{
    auto [low, high] = range_of_draws(int_max);
    EXPECT_GE(low, 0);
    EXPECT_LE(high, int_max - 1);
    EXPECT_GT(high, int_max / 2);  // the draws spread over the range, not folded into a corner
    auto [negative_low, negative_high] = range_of_draws(int_min);
    EXPECT_GE(negative_low, int_min + 1);
    EXPECT_LE(negative_high, 0);
    EXPECT_LT(negative_low, int_min / 2);
}

}  // namespace
