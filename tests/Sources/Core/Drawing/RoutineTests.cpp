/*
 * Covers duration text, redrawing an image into a supplied buffer, scroll page arithmetic and
 * timed progress reports. The first three are plain calls compared with fixed results. The
 * progress tests create a ManualTime before they read Date::now or start a run, so the clock moves
 * only inside time.run and the reported fractions can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Core/Drawing/DurationText.hpp"
#include "Core/Drawing/ElapsedProgress.hpp"
#include "Core/Drawing/ImageRedraw.hpp"
#include "Core/Drawing/ScrollPage.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"

using namespace zova;

TEST(DurationText, TwoFieldsBelowAnHourThreeFrom) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions of a second are cut, so 3599.9 does not roll over to an hour. 3725.5 splits into 1
    // × 3600 + 2 × 60 + 5, and 216000 shows that hours do not wrap at 24.
    const Case cases[] = {{0, "00:00"},       {59, "00:59"},        {3599.9, "59:59"},
                          {3600, "01:00:00"}, {216000, "60:00:00"}, {3725.5, "01:02:05"}};
    for (const Case& c : cases) EXPECT_EQ(durationText(c.seconds), c.text) << c.seconds;

    // While the capture lives, a fatal error arrives as an exception; it must be in place before
    // the calls below.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(durationText(std::nan("")), foundation::FatalErrorRaised);
    EXPECT_THROW(durationText(std::numeric_limits<double>::infinity()), foundation::FatalErrorRaised);
    // 1e19 is finite but above the largest signed 64-bit integer, about 9.2e18, so a test for
    // finite input alone would not be enough.
    EXPECT_THROW(durationText(1e19), foundation::FatalErrorRaised);
}

TEST(ImageRedraw, DrawsIntoTheCallersBufferOrGivesNothing) {
    // Three columns by two rows, four bytes a pixel. The clear and the half-transparent pixel are
    // the ones where old buffer contents would show through if drawing blended.
    std::uint32_t pixels[6] = {0xFFFF0000, 0x80000080, 0, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    const auto image = ui::CGImage::create(3, 2, 12, reinterpret_cast<const std::uint8_t*>(pixels));
    ASSERT_TRUE(image);
    std::vector<std::uint32_t> buffer(6, 0xDEADBEEF);  // stale contents are replaced, not blended
    const auto result = redrawn(reinterpret_cast<std::uint8_t*>(buffer.data()), *image, 12);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->width(), 3u);
    EXPECT_EQ(std::vector<std::uint32_t>(pixels, pixels + 6), buffer);
    // Four bytes hold one pixel, while a row of three needs 12.
    EXPECT_FALSE(redrawn(reinterpret_cast<std::uint8_t*>(buffer.data()), *image, 4));  // rows too short
    EXPECT_FALSE(redrawn(nullptr, *image, 12));
}

TEST(ScrollPage, CurrentPageTruncatesAndGuardsZeroWidth) {
    EXPECT_EQ(currentPage(650, 320), 2);
    // 639.9 / 320 is just under 2; rounding would already report page 2.
    EXPECT_EQ(currentPage(639.9, 320), 1);
    EXPECT_EQ(currentPage(650, 0), 0);
    // −100 / 320 is about −0.31 and truncates towards zero, so pulling past the left edge stays on
    // page 0.
    EXPECT_EQ(currentPage(-100, 320), 0);
}

TEST(ElapsedProgress, ReportsAtOnceThenStepsToExactlyOne) {
    testsupport::ManualTime time;
    const foundation::Date start = foundation::Date::now();
    std::vector<double> reported;
    runElapsedProgress(start, 1.0, 0.25, [&](double fraction) { reported.push_back(fraction); });
    ASSERT_EQ(reported.size(), 1u);  // the first call happens at once
    EXPECT_EQ(reported.front(), 0);
    time.run(std::chrono::seconds(2));
    // Time runs for twice the duration, yet nothing follows the 1: the run ends itself.
    EXPECT_EQ(reported, (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));

    std::vector<double> elapsed;
    // The same start now lies 2 seconds back, beyond the duration of 1. The fraction is held at 1,
    // and the immediate first report is also the last.
    runElapsedProgress(start, 1.0, 0.25, [&](double fraction) { elapsed.push_back(fraction); });
    time.run(std::chrono::seconds(1));
    EXPECT_EQ(elapsed, (std::vector<double>{1}));

    // A start in the future keeps stepping (with negative fractions) until it has passed.
    std::vector<double> future;
    runElapsedProgress(foundation::Date::now() + 0.5, 0.5, 0.25,
                       [&](double fraction) { future.push_back(fraction); });
    time.run(std::chrono::seconds(2));
    // −0.5 / 0.5 is −1, and each step of 0.25 s adds 0.5: −1, −0.5, 0, 0.5, 1 makes five reports.
    EXPECT_EQ(future.front(), -1);
    EXPECT_EQ(future.back(), 1);
    EXPECT_EQ(future.size(), 5u);
}

TEST(ElapsedProgress, ADurationThatIsNoPositiveNumberEndsAtOnce) {
    testsupport::ManualTime time;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Each of these must still report 1 exactly once, so a caller that waits for the end gets it.
    for (double duration : {-3.0, 0.0, std::nan(""), kInfinity, -kInfinity}) {
        std::vector<double> reported;
        runElapsedProgress(foundation::Date::now(), duration, 0.25,
                           [&](double fraction) { reported.push_back(fraction); });
        // A negative duration gave ever more negative fractions and never ended.
        time.run(std::chrono::seconds(5));
        EXPECT_EQ(reported, std::vector<double>{1}) << duration;
    }
}

TEST(ElapsedProgress, NonPositiveIntervalStillEnds) {
    testsupport::ManualTime time;
    int calls = 0;
    double last = 0;
    runElapsedProgress(foundation::Date::now(), 0.1, 0, [&](double fraction) {
        ++calls;
        last = fraction;
    });
    time.run(std::chrono::seconds(1));
    EXPECT_EQ(last, 1);
    // Fewer than 20 calls over 0.1 s means steps of more than 5 ms on average, so an interval of 0
    // is not taken literally.
    EXPECT_LT(calls, 20);
}
