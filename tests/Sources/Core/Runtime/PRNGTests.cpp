/*
 * Pins a seeded generator to exact numbers, so that a change in seeding, stepping or range mapping
 * shows up at once. Each draw advances the state, which makes the order of calls part of the
 * expected result. Ranges include both ends, and a refused range comes back as an error without
 * using up a step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "Core/Runtime/PRNG.hpp"

namespace zova {
namespace {

// One draw and its expected result; both bounds belong to the range, so 7 to 7 can only give 7.
struct Draw {
    std::uint64_t lowerBound;
    std::uint64_t upperBound;
    std::uint64_t expected;
};

// Reference values computed independently from the seeding and step rules.
TEST(PRNG, SeedingGivesTheDocumentedState) {
    const PRNG generator(0);
    EXPECT_EQ(generator.seed, 0u);
    EXPECT_EQ(generator.rngState, (std::array<std::uint64_t, 2>{0, 0x2b3a77b455080521ull}));
    EXPECT_EQ(generator.generator.state,
              (std::array<std::uint64_t, 2>{0xb6d762f654404521ull, 0x50805212b3a77b45ull}));
}

TEST(PRNG, ProducesTheReferenceSequence) {
    const std::vector<std::pair<std::uint64_t, std::vector<Draw>>> cases{
        {0,
         {{0, 99, 61},
          {0, 99, 36},
          {1000, 5000, 2852},
          {7, 7, 7},
          {0, 0xFFFFFFFFFFFFFFFEull, 10884791888821089794ull}}},
        // The start of a day in seconds since 1970, as the number-of-users figures seed it.
        {1735603200,
         {{0, 99, 69},
          {0, 99, 22},
          {1000, 5000, 1994},
          {7, 7, 7},
          {0, 0xFFFFFFFFFFFFFFFEull, 11977641702119972388ull}}},
    };
    for (const auto& [seed, draws] : cases) {
        // One generator serves the whole list, so the draws cannot be reordered: with seed 0 the
        // range 0 to 99 gives 61 first and 36 next.
        PRNG generator(seed);
        for (const Draw& draw : draws) {
            const auto value = generator.next(draw.lowerBound, draw.upperBound);
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, draw.expected)
                << "seed " << seed << " range " << draw.lowerBound << "..." << draw.upperBound;
        }
    }
}

TEST(PRNG, SameSeedSameSequenceAndSingleValueRange) {
    PRNG first(42);
    PRNG second(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(first.next(10, 10).value(), 10u);
        EXPECT_EQ(second.next(10, 10).value(), 10u);
    }
    // Equality compares the generators themselves, so it shows they are still in step after draws
    // whose values reveal nothing.
    EXPECT_EQ(first, second);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(first.next(0, 1000000).value(), second.next(0, 1000000).value());
}

TEST(PRNG, BadRangesAreErrorsAndLeaveTheStateAlone) {
    PRNG generator(5);
    const PRNG before = generator;
    EXPECT_EQ(generator.next(10, 9).error(), PRNG::RangeError::reversed);
    // The range 0 to the largest value holds 2^64 numbers, a count that does not fit in 64 bits.
    // Ending one lower, as the reference draws do, is accepted.
    EXPECT_EQ(generator.next(0, std::numeric_limits<std::uint64_t>::max()).error(),
              PRNG::RangeError::fullWidth);
    EXPECT_EQ(generator, before);
    // A range reaching the largest value but not all of them is fine.
    const auto top = generator.next(std::numeric_limits<std::uint64_t>::max() - 1,
                                    std::numeric_limits<std::uint64_t>::max());
    ASSERT_TRUE(top.has_value());
    EXPECT_GE(*top, std::numeric_limits<std::uint64_t>::max() - 1);
}

}  // namespace
}  // namespace zova
