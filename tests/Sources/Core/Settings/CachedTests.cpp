/*
 * Checks values cached by key on top of the user defaults, the JSON layer beneath them and a
 * locked value holder. A write to a cached value is visible to readers and observers at once, but
 * reaches the store only when the main queue runs, so tests drain that queue before looking at
 * stored text. Wrappers of the same key and type share one instance, which reads the store once.
 * PlistManager, by contrast, saves before its call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Core/Settings/Atomic.hpp"
#include "Core/Settings/Cached.hpp"
#include "Core/Settings/PlistManager.hpp"
#include "foundation/Data.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/UserDefaults.hpp"
#include "reactive/AnyCancellable.hpp"

namespace zova {
namespace {

using foundation::PropertyList;

// Gives the stored bytes as text, or nothing when the key holds no data, which lets tests tell
// "not saved yet" from a saved "null".
std::optional<std::string> storedText(std::string_view key) {
    const auto data = foundation::UserDefaults::standard()->data(key);
    if (!data) return std::nullopt;
    return foundation::stringFromData(*data);
}

void runMainQueue() { foundation::RunLoop::main().runUntilIdle(); }

TEST(Cached, NeverWrittenReadsTheDefaultAndStoresNothing) {
    const Cached<std::int64_t> counter(5, "cachedCounter");
    const Cached<std::optional<std::string>> text("cachedText");
    EXPECT_EQ(counter.wrappedValue(), 5);
    EXPECT_EQ(text.wrappedValue(), std::nullopt);
    runMainQueue();
    // Checked after the queue has run, so a delayed save of the default would be caught too.
    EXPECT_FALSE(foundation::UserDefaults::standard()->object("cachedCounter").has_value());
    EXPECT_FALSE(foundation::UserDefaults::standard()->object("cachedText").has_value());
}

TEST(Cached, WriteIsReadAtOnceAndStoredAsJsonAfterTheMainQueueRuns) {
    const Cached<std::vector<std::string>> ids({}, "cachedIds");
    ids.setWrappedValue({"a", "b"});
    EXPECT_EQ(ids.wrappedValue(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(storedText("cachedIds").has_value());

    runMainQueue();
    EXPECT_EQ(storedText("cachedIds"), R"(["a","b"])");
}

TEST(Cached, EveryWriteIsSavedInOrder) {
    const Cached<std::int64_t> counter(0, "cachedOrder");
    // Creates the instance and empties the queue before the observer exists, so the list below
    // records only the three writes.
    counter.wrappedValue();
    runMainQueue();
    // What the store holds after each of its changes.
    std::vector<std::string> saved;
    auto observer = foundation::NotificationCenter::defaultCenter()->addObserver(
        foundation::UserDefaults::didChangeNotification,
        [&](const foundation::Notification&) { saved.push_back(storedText("cachedOrder").value_or("-")); });
    for (std::int64_t value : {1, 2, 3}) counter.setWrappedValue(value);
    EXPECT_TRUE(saved.empty());
    runMainQueue();
    // Each queued save carries its own value. Saving whatever is current when the queue runs would
    // give "3" three times.
    EXPECT_EQ(saved, (std::vector<std::string>{"1", "2", "3"}));
}

TEST(Cached, StoredValueIsReadOnceWhenTheInstanceIsMade) {
    foundation::UserDefaults::standard()->set("cachedFlag", foundation::dataFromString("true"));
    const Cached<bool> flag(false, "cachedFlag");
    EXPECT_TRUE(flag.wrappedValue());
    // Later writes by other means are not seen by the instance that already exists.
    foundation::UserDefaults::standard()->set("cachedFlag", foundation::dataFromString("false"));
    EXPECT_TRUE(flag.wrappedValue());
}

// The default replaces the whole value. A list with one wrong element is not partly kept: ["a", 2]
// reads as an empty list, not as ["a"].
TEST(Cached, UndecodableOrWronglyShapedDataReadsAsTheDefault) {
    const auto defaults = foundation::UserDefaults::standard();
    defaults->set("cachedBroken", foundation::dataFromString("{not json"));
    defaults->set("cachedShape", foundation::dataFromString(R"({"a": 1})"));
    defaults->set("cachedListOfMixed", foundation::dataFromString(R"(["a", 2])"));
    EXPECT_EQ(Cached<std::int64_t>(7, "cachedBroken").wrappedValue(), 7);
    EXPECT_EQ((Cached<std::map<std::string, bool>>({{"x", true}}, "cachedShape").wrappedValue()),
              (std::map<std::string, bool>{{"x", true}}));
    EXPECT_EQ(Cached<std::vector<std::string>>({}, "cachedListOfMixed").wrappedValue(),
              std::vector<std::string>{});
}

TEST(Cached, AnotherValueTypeForTheSameKeyMakesANewInstanceThatReplacesTheOld) {
    const Cached<std::int64_t> asInteger(1, "cachedShared");
    asInteger.setWrappedValue(9);
    const Cached<std::optional<std::string>> asText("cachedShared");
    EXPECT_EQ(asText.wrappedValue(), std::nullopt);  // "9" is no text
    asText.setWrappedValue("nine");
    // The integer instance was replaced: asking again makes a fresh one from the store.
    runMainQueue();
    // Neither 9 nor "nine": the store now ends with the text, which does not decode as an integer,
    // so the fresh instance falls back to its default of 1.
    EXPECT_EQ(asInteger.wrappedValue(), 1);
}

TEST(Cached, PublisherSendsTheCurrentValueThenEveryChange) {
    const Cached<bool> flag(false, "cachedObserved");
    std::vector<bool> received;
    auto subscription = flag.projectedValue().sink([&](bool value) { received.push_back(value); });
    flag.setWrappedValue(true);
    flag.setWrappedValue(false);
    // The first false is sent on subscribing. The queue has not been run, so observers do not wait
    // for the save.
    EXPECT_EQ(received, (std::vector<bool>{false, true, false}));

    // Another wrapper of the key reaches the same observers.
    Cached<bool>(false, "cachedObserved").setWrappedValue(true);
    EXPECT_EQ(received.back(), true);
}

TEST(Cached, SameKeyAskedFromManyThreadsGivesOneInstance) {
    // One slot per thread, so the threads need no lock among themselves. Holding every pointer
    // until the comparison also rules out a freed address being reused and looking like the same
    // instance.
    std::vector<std::shared_ptr<CachedInstance<std::int64_t>>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back(
            [&seen, i] { seen[i] = CachedInstance<std::int64_t>::instance("cachedRace", 0); });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& instance : seen) EXPECT_EQ(instance, seen.front());
}

// The name doubles as the key's ending: each save must write to "f." plus this name, where the
// loop looks for it.
struct FormatCase {
    std::string name;
    std::function<void()> save;
    std::string expectedJSON;
};

TEST(PlistManager, StoredBytesAreStandardJsonWithDatesSince2001) {
    const std::vector<FormatCase> cases{
        {"bool", [] { PlistManager::save(true, "f.bool"); }, "true"},
        {"integer", [] { PlistManager::save(std::int64_t{42}, "f.integer"); }, "42"},
        {"text", [] { PlistManager::save(std::string("a\"b"), "f.text"); }, R"("a\"b")"},
        {"absent", [] { PlistManager::save(std::optional<std::string>(), "f.absent"); }, "null"},
        {"list", [] { PlistManager::save(std::vector<std::string>{"x"}, "f.list"); }, R"(["x"])"},
        {"map",
         [] {
             PlistManager::save(std::map<std::string, bool>{{"k", true}}, "f.map");
         },
         R"({"k":true})"},
        // 2001-01-01 plus one day.
        {"date", [] { PlistManager::save(foundation::Date{978307200.0 + 86400}, "f.date"); }, "86400"},
    };
    for (const auto& formatCase : cases) {
        formatCase.save();
        // Read straight after saving, with no main queue run in between.
        EXPECT_EQ(storedText("f." + formatCase.name), formatCase.expectedJSON) << formatCase.name;
    }
    EXPECT_EQ(PlistManager::load<foundation::Date>("f.date"), foundation::Date{978307200.0 + 86400});
    // The outer optional says whether something was stored, the inner one is the value. A stored
    // null is therefore a filled outer holding an empty inner; a bare nullopt would mean nothing
    // was found.
    EXPECT_EQ(PlistManager::load<std::optional<std::string>>("f.absent"),
              std::optional<std::optional<std::string>>(std::in_place));
}

// JSON has no way to write infinity, so the value goes into the store as a plain number object
// instead of encoded bytes.
TEST(PlistManager, ValueJsonCannotHoldIsStoredAsItsPropertyListAndReadBack) {
    PlistManager::save(std::numeric_limits<double>::infinity(), "f.infinite");
    EXPECT_EQ(foundation::UserDefaults::standard()->object("f.infinite"),
              PropertyList(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(PlistManager::load<double>("f.infinite"), std::numeric_limits<double>::infinity());
    // A plain stored object of the value's type is taken as it is; of another type, not at all.
    foundation::UserDefaults::standard()->set("f.plain", PropertyList(PropertyList::Array{"p"}));
    EXPECT_EQ(PlistManager::load<std::vector<std::string>>("f.plain"), std::vector<std::string>{"p"});
    EXPECT_EQ(PlistManager::load<bool>("f.plain"), std::nullopt);
}

// Writer i stores lists of i elements that all equal i, such as 3, 3, 3. Any list whose elements
// differ from its length would therefore be a mix of two writes.
TEST(Atomic, ReadsSeeTheLastWriteWholeFromAnyThread) {
    Atomic<std::vector<int>> value(std::vector<int>{});
    std::vector<std::thread> writers;
    for (int i = 1; i <= 4; ++i) {
        writers.emplace_back([&value, i] {
            for (int n = 0; n < 50; ++n) value.setValue(std::vector<int>(static_cast<std::size_t>(i), i));
        });
    }
    // Reads while the writers are still running; the initial empty list passes because it has no
    // elements to check.
    for (int n = 0; n < 200; ++n) {
        const auto seen = value.value();
        // Whole: every element of one write, never a mix.
        for (int element : seen) EXPECT_EQ(element, static_cast<int>(seen.size()));
    }
    // After this no writer can overwrite the values set below.
    for (auto& writer : writers) writer.join();
    value.setValue({9});
    EXPECT_EQ(value.value(), std::vector<int>{9});
    // The callback edits the held value in place and its result is passed back: 9 is joined by 10,
    // so the size is 2.
    EXPECT_EQ(value.mutate([](std::vector<int>& v) {
        v.push_back(10);
        return v.size();
    }),
              2u);
    EXPECT_EQ(value.value(), (std::vector<int>{9, 10}));
    EXPECT_EQ(value.read([](const std::vector<int>& v) { return v.back(); }), 10);
}

}  // namespace
}  // namespace zova
