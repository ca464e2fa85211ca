/*
 * Checks how a meditation's kind and availability are read from raw text and written back. A table
 * of texts goes through Kind::fromRawValue, which gives either a kind with its length in seconds
 * or nothing. The next test shows that a kind's length takes no part in equality, hash or raw
 * value, and the last one covers the availability values and which of them can be played.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Services/ContentStore/Meditation.hpp"

namespace zova {
namespace {

using Kind = Meditation::Kind;
using Availability = Meditation::Availability;

TEST(MeditationKind, ParsesNamesAndMinutesByTheLastPieceAfterTheWord) {
    struct Case {
        const char* text;
        // Empty means the text must be rejected; the seconds of such a row are not compared.
        std::optional<Kind::Case> kindCase;
        // Minutes in the text times 60, so "timed10" expects 600. Kinds without a length expect 0.
        double seconds;
    };
    // What follows the last "open" or "timed" must be a whole number: "open5open" ends in an empty
    // piece and "timed5min" in "5min", so both are rejected. The longest "timed" row gives
    // 9223372036854775860 seconds, just above the signed 64-bit maximum of 9223372036854775807.
    const Case cases[] = {
        {"regular", Kind::Case::regular, 0},
        {"music", Kind::Case::music, 0},
        {"sleepStory", Kind::Case::sleepStory, 0},
        {"soundscape", Kind::Case::soundscape, 0},
        {"tutorial", Kind::Case::tutorial, 0},
        {"breathing", Kind::Case::breathing, 0},
        {"soundscapeMeditation", Kind::Case::soundscapeMeditation, 0},
        {"timed10", Kind::Case::timed, 600},
        {"open15", Kind::Case::open, 900},
        {"open+5", Kind::Case::open, 300},
        {"x-open-2", Kind::Case::open, -120},
        {"timed10open5", Kind::Case::open, 300},  // "open" is looked for first
        {"open3open4", Kind::Case::open, 240},    // the last piece counts
        {"open", std::nullopt, 0},
        {"timed", std::nullopt, 0},
        {"open ", std::nullopt, 0},
        {"open 5", std::nullopt, 0},
        {"openabc", std::nullopt, 0},
        {"timed5min", std::nullopt, 0},
        {"open+-5", std::nullopt, 0},
        {"open5open", std::nullopt, 0},
        {"open999999999999999999", std::nullopt, 0},
        {"timed153722867280912931", std::nullopt, 0},  // minutes fit, seconds would not
        {"Regular", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        auto kind = Kind::fromRawValue(c.text);
        // Comparing presence first makes both dereferences below valid, as a rejected text leaves
        // the loop body at the next line.
        ASSERT_EQ(kind.has_value(), c.kindCase.has_value()) << c.text;
        if (!kind) continue;
        EXPECT_EQ(kind->kindCase(), *c.kindCase) << c.text;
        EXPECT_DOUBLE_EQ(kind->seconds(), c.seconds) << c.text;
    }
}

TEST(MeditationKind, EqualityAndHashFollowTheRawValueOnly) {
    EXPECT_EQ(Kind::timed(300), Kind::timed(600));
    // Equal kinds must hash equally, or the unordered set below could hold both.
    EXPECT_EQ(std::hash<Kind>{}(Kind::timed(300)), std::hash<Kind>{}(Kind::timed(600)));
    EXPECT_NE(Kind::timed(300), Kind::open(300));
    EXPECT_NE(Kind::music(), Kind::soundscape());

    // open(60) equals open(120), so the second insertion is dropped and two of the three remain.
    std::unordered_set<Kind> kinds{Kind::open(60), Kind::open(120), Kind::regular()};
    EXPECT_EQ(kinds.size(), 2u);

    // The raw value of a length-carrying kind is the bare word: round trips lose the length.
    EXPECT_EQ(Kind::timed(600).rawValue(), "timed");
    EXPECT_EQ(Kind::soundscapeMeditation().rawValue(), "soundscapeMeditation");
    // The raw value here is "open" with no number after it, which the parser rejects.
    EXPECT_FALSE(Kind::fromRawValue(Kind::open(60).rawValue()).has_value());
    EXPECT_EQ(Kind::fromRawValue(Kind::sleepStory().rawValue()), Kind::sleepStory());
}

TEST(MeditationAvailability, RawValuesRoundTripAndOnlyAvailablePlays) {
    // Without the size check an empty list would let the loop pass with nothing tested.
    ASSERT_EQ(kAllMeditationAvailabilities.size(), 5u);
    for (auto availability : kAllMeditationAvailabilities) {
        EXPECT_EQ(meditationAvailabilityFromRawValue(rawValue(availability)), availability);
    }
    EXPECT_EQ(kAllMeditationAvailabilities.front(), Availability::available);
    EXPECT_EQ(meditationAvailabilityFromRawValue("notAvailableFocused"), Availability::notAvailableFocused);
    // Matching is exact: a capital letter or a trailing space is enough to be rejected.
    for (const char* other : {"", "Available", "available ", "comingSoon"}) {
        EXPECT_FALSE(meditationAvailabilityFromRawValue(other).has_value()) << other;
    }
    EXPECT_TRUE(isPlayable(Availability::available));
    EXPECT_FALSE(isPlayable(Availability::notAvailableComingSoon));
    EXPECT_FALSE(isPlayable(Availability::notAvailableFocused));
    EXPECT_FALSE(isPlayable(Availability::notAvailableBought));
}

}  // namespace
}  // namespace zova
