/*
 * Follows a trace from its start to the stored record: it gathers metrics and attributes while
 * running, and stopping it writes one record that recordedTraces reads back. Durations come from a
 * manual clock, so they can be compared exactly. The second test covers names that give no trace
 * and the switch that turns collection off.
 */
#include <gtest/gtest.h>

#include "cloud/Performance.hpp"
#include "foundation/FileManager.hpp"
#include "testsupport/ManualTime.hpp"

namespace {

TEST(PerformanceTest, StoppedTracesAreRecordedWithTheirMetricsAndAttributes) {
    testsupport::ManualTime time;
    auto performance =
        cloud::Performance::make(foundation::FileManager::dataRoot() / "perf" / "traces.sqlite");
    auto trace = performance->startTrace("content_load");
    ASSERT_TRUE(trace);
    trace->incrementMetric("cards", 3);
    // Without an amount the metric grows by one, so "cards" ends at 3 + 1 = 4.
    trace->incrementMetric("cards");
    // A number sets a metric and a string sets an attribute; in both forms the value comes before
    // the name.
    trace->setValue(7, "pages");
    for (int i = 0; i < 7; ++i) trace->setValue("v", "attribute" + std::to_string(i));
    // The limit on attributes counts names, so one already present can still be changed when the
    // trace is full.
    trace->setValue("de", "attribute0");
    time.clock().advance(std::chrono::milliseconds(1500));
    // The first stop fixes the record after 1.5 seconds. The second stop must not add another, and
    // the later increment must not turn 4 cards into 104.
    trace->stop();
    trace->stop();
    trace->incrementMetric("cards", 100);

    auto records = performance->recordedTraces().value();
    ASSERT_EQ(records.size(), 1u) << "a trace records once";
    EXPECT_EQ(records[0].name, "content_load");
    EXPECT_DOUBLE_EQ(records[0].duration, 1.5);
    EXPECT_EQ(records[0].metrics, (std::map<std::string, std::int64_t>{{"cards", 4}, {"pages", 7}}));
    EXPECT_EQ(records[0].attributes.size(), cloud::Trace::kMaximumAttributes);
    EXPECT_EQ(records[0].attributes.at("attribute0"), "de");
}

TEST(PerformanceTest, InvalidNamesGiveNoTraceAndCollectionCanBeSwitchedOff) {
    auto performance =
        cloud::Performance::make(foundation::FileManager::dataRoot() / "perf" / "traces.sqlite");
    // The refused names are an empty one, one with a leading underscore, one with a leading space
    // and one of 101 characters.
    for (const std::string& name :
         {std::string(), std::string("_reserved"), std::string(" padded"), std::string(101, 'a')}) {
        EXPECT_FALSE(performance->trace(name)) << name;
    }
    performance->setDataCollectionEnabled(false);
    EXPECT_FALSE(performance->isDataCollectionEnabled());
    // With collection off a trace is still handed out, so callers can use it as usual, but
    // stopping it leaves no record.
    auto trace = performance->startTrace("quiet");
    trace->stop();
    EXPECT_TRUE(performance->recordedTraces().value().empty());
    // Switched on again before the next object is made, so the off state cannot carry over to it.
    performance->setDataCollectionEnabled(true);
    EXPECT_TRUE(cloud::Performance::make(foundation::FileManager::dataRoot() / "other.sqlite")
                    ->isDataCollectionEnabled());
}

}  // namespace
