/*
 * Checks that warm-up work is spread over timed steps after a delay, happens once, and stops when
 * its owner lets go. Closures log each prepared font or symbol, and manual time is moved to just
 * before and exactly onto a step to show when it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Presentation/AppShell/Flow/Launch/FirstUseWarmUp.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova {
namespace {

// The closures point back at this object, so it has to be declared before the warm-up and outlive
// it.
struct Prepared {
    std::vector<std::string> seen;

    FirstUseWarmUp::Dependencies dependencies() {
        FirstUseWarmUp::Dependencies made;
        made.fonts = {ui::UIFont::systemFont(17), ui::UIFont::systemFont(32, ui::UIFontWeight::heavy)};
        made.symbols = {"heart", "play.fill"};
        made.prepareFont = [this](const ui::UIFont& font) {
            seen.push_back("font " + std::to_string(int(font.pointSize())));
        };
        made.prepareSymbol = [this](const std::string& name) { seen.push_back("symbol " + name); };
        return made;
    }
};

TEST(FirstUseWarmUp, PreparesOnePieceAStepAfterTheLaunchsFramesAndOnlyOnce) {
    testsupport::ManualTime time;
    Prepared prepared;
    auto warmUp = FirstUseWarmUp::make(prepared.dependencies());
    warmUp->start();
    warmUp->start();  // the main screen shown again: nothing more
    // The turns right after the main screen shows (its first frames) prepare nothing.
    time.runUntilIdle();
    // One millisecond short of the delay nothing may have run; the next millisecond reaches it
    // exactly and brings a single piece.
    time.run(FirstUseWarmUp::startDelay - std::chrono::milliseconds(1));
    EXPECT_TRUE(prepared.seen.empty());
    time.run(std::chrono::milliseconds(1));
    EXPECT_EQ(prepared.seen, std::vector<std::string>{"font 17"}) << "one piece in a step";
    time.run(FirstUseWarmUp::stepSpacing);
    EXPECT_EQ(prepared.seen.size(), 2u);
    // Two pieces remain, so ten spacings are more than enough to finish, fonts first and then
    // symbols.
    time.run(FirstUseWarmUp::stepSpacing * 10);
    const std::vector<std::string> expected{"font 17", "font 32", "symbol heart", "symbol play.fill"};
    EXPECT_EQ(prepared.seen, expected);
    EXPECT_EQ(warmUp->remaining(), 0u);
    warmUp->start();
    time.run(FirstUseWarmUp::startDelay * 4);
    EXPECT_EQ(prepared.seen, expected) << "each piece once";
}

TEST(FirstUseWarmUp, LetGoBeforeItsStepsNothingRuns) {
    testsupport::ManualTime time;
    Prepared prepared;
    auto warmUp = FirstUseWarmUp::make(prepared.dependencies());
    warmUp->start();
    time.run(FirstUseWarmUp::startDelay);
    ASSERT_EQ(prepared.seen.size(), 1u);
    // Three pieces are still waiting here. Their pending steps must not keep the warm-up alive.
    warmUp.reset();  // the app quits
    time.run(FirstUseWarmUp::startDelay * 4);
    EXPECT_EQ(prepared.seen.size(), 1u);
}

}  // namespace
}  // namespace zova
