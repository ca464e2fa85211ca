/*
 * Tests the reload counter that WidgetCenter keeps in a file, the watcher that reports its
 * changes, and the lookups on timelines and widget families. A reload raises both a count in the
 * shared center and the stored number, and the watcher hands the stored number to its callback
 * while the main loop runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "foundation/RunLoop.hpp"
#include "widgets/TimelineProvider.hpp"
#include "widgets/TimelineReloadWatcher.hpp"
#include "widgets/WidgetCenter.hpp"

namespace widgets {
namespace {

TEST(WidgetCenter, CountsReloadRequestsInTheDataRootForOtherProcesses) {
    auto& center = WidgetCenter::shared();
    EXPECT_EQ(&center, &WidgetCenter::shared());
    // Compared as a difference because the shared center may already carry a count. The stored
    // counter is compared outright, since the data root starts empty.
    const auto before = center.reloadAllTimelinesCount();
    EXPECT_EQ(WidgetCenter::storedReloadCounter(), 0u);
    center.reloadAllTimelines();
    center.reloadAllTimelines();
    EXPECT_EQ(center.reloadAllTimelinesCount(), before + 2);
    EXPECT_EQ(WidgetCenter::storedReloadCounter(), 2u);
    // A counter file spoiled by hand counts as 0 and is bumped from there.
    std::ofstream(WidgetCenter::reloadCounterPath()) << "many";
    EXPECT_EQ(WidgetCenter::storedReloadCounter(), 0u);
    center.reloadAllTimelines();
    EXPECT_EQ(WidgetCenter::storedReloadCounter(), 1u);
}

// The host hears a reload asked for after it started watching, once, on the main queue; a file
// changing beside the counter is not a reload.
TEST(TimelineReloadWatcher, HearsTheAppsReloadOnTheMainQueue) {
    // Leaves the stored counter at 1 before the watcher exists. That value must not be reported;
    // the reload further down raises it to 2, the one number expected.
    WidgetCenter::shared().reloadAllTimelines();
    std::vector<std::uint64_t> heard;
    TimelineReloadWatcher watcher([&](std::uint64_t counter) { heard.push_back(counter); });
    std::ofstream(WidgetCenter::reloadCounterPath().parent_path() / "unrelated") << "x";
    auto& loop = foundation::RunLoop::main();
    // Gives a wrongly reported change time to arrive, as callbacks come only while the loop runs.
    loop.runFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(heard.empty());
    WidgetCenter::shared().reloadAllTimelines();
    EXPECT_TRUE(loop.runUntil([&] { return !heard.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(heard, std::vector<std::uint64_t>{2});
}

struct Entry {
    foundation::Date date;
    int value = 0;
};

TEST(Timeline, TheCurrentEntryIsTheLastOneAlreadyDue) {
    // At 50 nothing is due yet and the first entry is returned. At 150 only the first is due, and
    // at 200 the second already counts, so a date equal to now is due. An empty timeline gives
    // null, which callers must check for.
    const Timeline<Entry> timeline{{{foundation::Date{100}, 1}, {foundation::Date{200}, 2}},
                                   TimelineReloadPolicy::atEnd()};
    EXPECT_EQ(currentEntry(timeline, foundation::Date{50})->value, 1);
    EXPECT_EQ(currentEntry(timeline, foundation::Date{150})->value, 1);
    EXPECT_EQ(currentEntry(timeline, foundation::Date{200})->value, 2);
    EXPECT_EQ(currentEntry(Timeline<Entry>{}, foundation::Date{0}), nullptr);
}

TEST(WidgetFamily, NamesRoundTripAndSizesAreThePhones) {
    for (auto family : {WidgetFamily::systemSmall, WidgetFamily::systemMedium, WidgetFamily::systemLarge,
                        WidgetFamily::accessoryRectangular}) {
        EXPECT_EQ(widgetFamilyNamed(name(family)), family);
    }
    // Names are matched with their case; an unknown one gives nullopt.
    EXPECT_EQ(widgetFamilyNamed("SystemSmall"), std::nullopt);
    EXPECT_EQ(displaySize(WidgetFamily::systemMedium), (WidgetDisplaySize{364, 170}));
}

}  // namespace
}  // namespace widgets
