/*
 * Tests the operators that transform, filter, shorten or watch a stream. A table runs many of them
 * over one fixed input, and separate tests cover what a table shows badly: failure, cancelling the
 * upstream, replayed values, state per subscription, and lifetimes. Most cases push values through
 * a subject by hand and inspect what a recorder or a sink collected. Delivery is synchronous, so
 * results are checked right after the sends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestRecorder.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/Empty.hpp"
#include "reactive/Just.hpp"
#include "reactive/PassthroughSubject.hpp"

using reactive::AnyPublisher;
using reactive::Completion;
using reactive::PassthroughSubject;
using reactive_test::Recorder;
using reactive_test::TestError;

namespace {

struct OperatorCase {
    const char* name;
    // Builds the chain under test from the input subject. The type-erased result lets differently
    // typed operator chains share one table, as long as they end in int values and TestError.
    std::function<AnyPublisher<int, TestError>(const PassthroughSubject<int, TestError>&)> build;
    std::vector<int> expected;
    bool finishesEarly;  // ends by itself before the input ends
};

// Every case gets the same input: 1 1 2 3 3 3 4 5, then the upstream finishes.
TEST(Operators, EachTransformsTheSameInputAsDocumented) {
    // Two rows are worth tracing. The custom removeDuplicates drops a value less than 2 above the
    // last one passed on: after 1, the 2 is dropped and 3 passes; 4 is compared with 3 and
    // dropped; 5 passes. In scan each output is the running sum, 1, 1+1=2, 2+2=4, 4+3=7, up to 22.
    // A new row must derive its expected values from the same eight inputs.
    const std::vector<OperatorCase> cases = {
        {"map",
         [](const auto& s) { return s.map([](int v) { return v * 10; }); },
         {10, 10, 20, 30, 30, 30, 40, 50},
         false},
        {"compactMap",
         [](const auto& s) {
             // The remainder is 1 for the odd inputs, which pass, and 0 for 2 and 4, which become
             // nullopt and are left out.
             return s.compactMap([](int v) { return v % 2 ? std::optional<int>(v) : std::nullopt; });
         },
         {1, 1, 3, 3, 3, 5},
         false},
        {"filter",
         [](const auto& s) { return s.filter([](int v) { return v > 2; }); },
         {3, 3, 3, 4, 5},
         false},
        {"removeDuplicates", [](const auto& s) { return s.removeDuplicates(); }, {1, 2, 3, 4, 5}, false},
        {"removeDuplicates(by) compares with the last value passed on",
         [](const auto& s) { return s.removeDuplicates([](int last, int v) { return v - last < 2; }); },
         {1, 3, 5},
         false},
        {"dropFirst", [](const auto& s) { return s.dropFirst(); }, {1, 2, 3, 3, 3, 4, 5}, false},
        {"dropFirst(3)", [](const auto& s) { return s.dropFirst(3); }, {3, 3, 3, 4, 5}, false},
        {"dropFirst beyond the end", [](const auto& s) { return s.dropFirst(20); }, {}, false},
        {"first", [](const auto& s) { return s.first(); }, {1}, true},
        {"first(where)", [](const auto& s) { return s.first([](int v) { return v > 2; }); }, {3}, true},
        {"first(where) never matching",
         [](const auto& s) { return s.first([](int v) { return v > 9; }); },
         {},
         false},
        {"prefix", [](const auto& s) { return s.prefix(3); }, {1, 1, 2}, true},
        {"prefix(0)", [](const auto& s) { return s.prefix(0); }, {}, true},
        {"prefix longer than the input",
         [](const auto& s) { return s.prefix(20); },
         {1, 1, 2, 3, 3, 3, 4, 5},
         false},
        {"scan",
         [](const auto& s) { return s.scan(0, [](int sum, int v) { return sum + v; }); },
         {1, 2, 4, 7, 10, 13, 17, 22},
         false},
        {"chain",
         [](const auto& s) { return s.removeDuplicates().dropFirst().map([](int v) { return -v; }); },
         {-2, -3, -4, -5},
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new subject for each row, because a finished one would deliver nothing to the next
        // chain.
        PassthroughSubject<int, TestError> input;
        Recorder recorder(test.build(input));
        bool endedEarly = false;
        for (int v : {1, 1, 2, 3, 3, 3, 4, 5}) {
            input.send(v);
            // Checked inside the loop, before the input is finished, so a completion seen here can
            // only come from the operator itself. With prefix(3) it is seen after the third send;
            // prefix(20) gets only eight values and has to wait for the input.
            if (!recorder.completions.empty()) endedEarly = true;
        }
        input.send(Completion<TestError>::finished());
        EXPECT_EQ(recorder.values, test.expected);
        EXPECT_TRUE(recorder.finished());
        EXPECT_EQ(endedEarly, test.finishesEarly);
    }
}

TEST(Operators, FailurePassesThroughAndEndsTheStream) {
    PassthroughSubject<int, TestError> input;
    // The filter lets everything through, so the recorded 2 is just 1 + 1 and the failure has to
    // cross two operators unchanged.
    Recorder recorder(input.map([](int v) { return v + 1; }).filter([](int) { return true; }));
    input.send(1);
    input.send(Completion<TestError>::failure(TestError{3}));
    input.send(2);
    EXPECT_EQ(recorder.values, (std::vector<int>{2}));
    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_EQ(*recorder.completions[0].error(), TestError{3});
}

TEST(Operators, EndingEarlyStopsTheUpstream) {
    PassthroughSubject<int> input;
    int cancels = 0;
    // The event handler sits above prefix, so its counter shows what prefix does to its upstream:
    // reaching the second value cancels it once, and the third send no longer gets through.
    Recorder recorder(input.handleEvents({.receiveCancel = [&] { ++cancels; }}).prefix(2));
    input.send(1);
    input.send(2);
    input.send(3);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(recorder.finished());
}

TEST(Operators, FirstOfACurrentValueSubjectTakesTheValueReplayedAtSubscription) {
    reactive::CurrentValueSubject<std::optional<int>> subject{std::nullopt};
    std::vector<int> present;
    // The replayed nullopt and the one sent next are removed before first() sees them, so they do
    // not use up its single value. The 4 is taken and ends the stream, which leaves 5 unseen.
    auto token = subject.compactMap([](const std::optional<int>& v) { return v; }).first().sink([&](int v) {
        present.push_back(v);
    });
    subject.send(std::nullopt);
    subject.send(4);
    subject.send(5);
    EXPECT_EQ(present, (std::vector<int>{4}));

    reactive::CurrentValueSubject<int> ready{7};
    // Here the replayed 7 satisfies first() during subscription, so value and completion are both
    // present without any send.
    Recorder immediate(ready.first());
    EXPECT_EQ(immediate.values, (std::vector<int>{7}));
    EXPECT_TRUE(immediate.finished());
}

TEST(Operators, HandleEventsSeesEveryEventAndCancelOnlyBeforeTheEnd) {
    struct Case {
        const char* name;
        bool finishFirst;
        int expectedCancels;
    };
    for (const Case& test :
         {Case{"cancelled while running", false, 1}, Case{"cancelled after finishing", true, 0}}) {
        SCOPED_TRACE(test.name);
        PassthroughSubject<int> input;
        std::vector<std::string> events;
        auto token =
            input
                .handleEvents({.receiveSubscription = [&] { events.push_back("subscription"); },
                               .receiveOutput = [&](int v) { events.push_back(std::to_string(v)); },
                               .receiveCompletion = [&](const auto&) { events.push_back("completion"); },
                               .receiveCancel = [&] { events.push_back("cancel"); }})
                .sink([](int) {});
        input.send(1);
        // In the second case the stream ends before the cancels, so they find nothing left to
        // cancel and no "cancel" event may follow "completion".
        if (test.finishFirst) input.send(Completion<reactive::Never>::finished());
        token.cancel();
        // Cancels a second time on purpose: the expected list holds a single closing event, so a
        // repeated notification would fail the comparison.
        token.cancel();
        std::vector<std::string> expected{"subscription", "1"};
        expected.push_back(test.finishFirst ? "completion" : "cancel");
        EXPECT_EQ(events, expected);
    }
}

TEST(Operators, EachSubscriptionHasItsOwnState) {
    PassthroughSubject<int> input;
    auto deduplicated = input.removeDuplicates();
    Recorder first(deduplicated);
    input.send(1);
    // Joins after the first 1 was sent. The next 1 is a duplicate for the first recorder but the
    // first value for this one, so both end with {1, 2}. If the last value were kept in the shared
    // publisher, this recorder would miss its 1.
    Recorder second(deduplicated);
    input.send(1);
    input.send(2);
    EXPECT_EQ(first.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.values, (std::vector<int>{1, 2}));
}

TEST(Operators, SubjectsDerivedPublishersKeepWorkingAfterTheSubjectObjectIsGone) {
    auto subject = std::make_unique<reactive::CurrentValueSubject<int>>(3);
    auto publisher = subject->map([](int v) { return v * 2; });
    // The subject object goes before anyone has subscribed. The derived publisher must therefore
    // hold on to the state behind it, since it still replays 3 and maps it to 6.
    subject.reset();
    Recorder recorder(publisher);
    EXPECT_EQ(recorder.values, (std::vector<int>{6}));
}

TEST(Operators, JustAndEmpty) {
    Recorder just(reactive::Just(std::string("one")).map([](const std::string& s) { return s + "!"; }));
    EXPECT_EQ(just.values, (std::vector<std::string>{"one!"}));
    EXPECT_TRUE(just.finished());

    Recorder empty(reactive::Empty<int>());
    EXPECT_TRUE(empty.values.empty());
    EXPECT_TRUE(empty.finished());
    // With false the publisher sends neither a value nor a completion, unlike the default above,
    // which finishes at once.
    Recorder silent(reactive::Empty<int>(false));
    EXPECT_TRUE(silent.completions.empty());
}

TEST(Operators, AssignWritesIntoAWeaklyHeldObject) {
    struct Model {
        int count = 0;
    };
    PassthroughSubject<int> input;
    auto model = std::make_shared<Model>();
    // The pointer to member names the field to write and the shared pointer names the object,
    // which the subscription holds weakly.
    auto token = input.assign(&Model::count, model);
    input.send(5);
    EXPECT_EQ(model->count, 5);
    std::weak_ptr<Model> watch = model;
    model.reset();
    EXPECT_TRUE(watch.expired()) << "the subscription must not keep the object alive";
    input.send(6);  // dropped, no crash
}

}  // namespace
