/*
 * Checks the arithmetic of CMTime, a value over a timescale, and of the ranges built from it.
 * Ordinary times behave as exact fractions whatever their timescale, while invalid, indefinite and
 * infinite times follow rules of their own and do not turn into ordinary numbers.
 */
#include "media/CMTime.hpp"
#include "media/CMTimeRange.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

using namespace media;

TEST(CMTime, ConvertScaleRoundsHalfAwayFromZero) {
    struct Case {
        CMTime time;
        double expectedSeconds;
    };
    // 12.4 goes to 12 and 12.5 to 13. The case of -12.5 separates this method from rounding halves
    // up, which would give -12.
    const Case cases[] = {
        {CMTimeMake(124, 10), 12},   {CMTimeMake(125, 10), 13}, {CMTimeMake(-125, 10), -13},
        {CMTimeMake(-124, 10), -12}, {CMTimeMake(0, 600), 0},
    };
    for (const auto& c : cases) {
        const auto converted = CMTimeConvertScale(c.time, 1, CMTimeRoundingMethod::roundHalfAwayFromZero);
        EXPECT_EQ(converted.timescale, 1);
        EXPECT_DOUBLE_EQ(CMTimeGetSeconds(converted), c.expectedSeconds)
            << c.time.value << "/" << c.time.timescale;
    }
}

TEST(CMTime, SpecialTimesCompareAndConvert) {
    EXPECT_FALSE(kCMTimeInvalid.isValid());
    EXPECT_TRUE(std::isnan(CMTimeGetSeconds(kCMTimeInvalid)));
    EXPECT_TRUE(std::isnan(CMTimeGetSeconds(kCMTimeIndefinite)));
    EXPECT_TRUE(kCMTimeIndefinite.isIndefinite());
    EXPECT_EQ(kCMTimeInvalid, CMTime::invalid());
    EXPECT_NE(kCMTimeInvalid, kCMTimeZero);
    EXPECT_NE(kCMTimeIndefinite, kCMTimeZero);
    // Changing the timescale leaves a special time as it is, since it has no number to round.
    EXPECT_EQ(CMTimeConvertScale(kCMTimeIndefinite, 1, kCMTimeRoundingMethodDefault), kCMTimeIndefinite);
    EXPECT_FALSE(CMTimeMakeWithSeconds(NAN, 600).isValid());
    EXPECT_LT(CMTimeMake(1, 2), kCMTimePositiveInfinity);
}

TEST(CMTime, ArithmeticAndComparisonAcrossTimescales) {
    EXPECT_EQ(CMTimeMake(1, 2), CMTimeMake(300, 600));
    // The gap is small: 0.3333 against 0.334, or 1000 against 1002 when cross-multiplied.
    EXPECT_LT(CMTimeMake(1, 3), CMTimeMake(334, 1000));
    const auto sum = CMTimeMake(1, 3) + CMTimeMake(1, 2);
    EXPECT_EQ(sum, CMTimeMake(5, 6));
    EXPECT_DOUBLE_EQ((CMTimeMake(3, 1) - CMTimeMake(1, 2)).seconds(), 2.5);
    EXPECT_EQ(CMTimeMakeWithSeconds(1.5, 1000), CMTimeMake(1500, 1000));
    // Equal times must have equal hashes or unordered containers would miss them, so the hash
    // cannot depend on the stored timescale.
    EXPECT_EQ(std::hash<CMTime>{}(CMTimeMake(1, 2)), std::hash<CMTime>{}(CMTimeMake(300, 600)));
    // Opposite infinities have no meaningful sum, so the result is invalid.
    EXPECT_FALSE((kCMTimePositiveInfinity + CMTime::negativeInfinity()).isValid());
}

TEST(CMTimeRange, ContainsItsStartButNotItsEnd) {
    const auto range = CMTimeRangeMake(CMTimeMake(0, 1), CMTimeMake(30, 1));
    EXPECT_TRUE(range.containsTime(CMTimeMake(0, 1)));
    EXPECT_TRUE(range.containsTime(CMTimeMakeWithSeconds(29.9, 600)));
    EXPECT_FALSE(range.containsTime(CMTimeMake(30, 1)));
    EXPECT_FALSE(kCMTimeRangeInvalid.isValid());
    EXPECT_FALSE(kCMTimeRangeInvalid.containsTime(kCMTimeZero));
}
