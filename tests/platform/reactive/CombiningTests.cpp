/*
 * Covers the operators that join several publishers into one: one pairs the latest value of each
 * input, the other passes values on in the order they are sent. The tests drive the inputs by hand
 * and compare the values and completions a recorder has collected. Failure ends the joined stream
 * at once, while a normal finish has to come from all inputs.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TestRecorder.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/PassthroughSubject.hpp"

using reactive::Completion;
using reactive::CurrentValueSubject;
using reactive::PassthroughSubject;
using reactive_test::Recorder;
using reactive_test::TestError;

namespace {

TEST(CombineLatest, WaitsForBothThenSendsEveryNewPair) {
    PassthroughSubject<int> numbers;
    PassthroughSubject<std::string> names;
    Recorder recorder(numbers.combineLatest(names));
    numbers.send(1);
    // The 2 replaces the 1 before names has sent anything, so 1 appears in no pair and the first
    // result is {2, "a"}.
    numbers.send(2);
    EXPECT_TRUE(recorder.values.empty());
    names.send("a");
    numbers.send(3);
    names.send("b");
    using Pair = std::tuple<int, std::string>;
    EXPECT_EQ(recorder.values, (std::vector<Pair>{{2, "a"}, {3, "a"}, {3, "b"}}));
}

TEST(CombineLatest, OfTwoCurrentValueSubjectsStartsWithTheCurrentPair) {
    // A cover is visible when it is in the frame and the screen is shown.
    CurrentValueSubject<bool> inFrame{true};
    CurrentValueSubject<bool> onScreen{true};
    // Starts as false so that the first check, made before any send, proves that the current pair
    // was delivered during subscription.
    CurrentValueSubject<bool> visible{false};
    auto token =
        inFrame.combineLatest(onScreen)
            .map([](const std::tuple<bool, bool>& pair) { return std::get<0>(pair) && std::get<1>(pair); })
            .sink([&](bool v) { visible.send(v); });
    EXPECT_TRUE(visible.value());
    onScreen.send(false);
    EXPECT_FALSE(visible.value());
}

TEST(CombineLatest, OfThree) {
    CurrentValueSubject<int> a{1};
    CurrentValueSubject<int> b{2};
    PassthroughSubject<int> c;
    Recorder recorder(a.combineLatest(b, c));
    // The other two inputs already supplied 1 and 2 when the recorder subscribed, so this first
    // value completes the triple.
    c.send(3);
    a.send(4);
    EXPECT_EQ(recorder.values, (std::vector<std::tuple<int, int, int>>{{1, 2, 3}, {4, 2, 3}}));
}

TEST(CombineLatest, FinishesWhenAllFinishAndFailsWhenOneFails) {
    {
        PassthroughSubject<int, TestError> a;
        PassthroughSubject<int, TestError> b;
        Recorder recorder(a.combineLatest(b));
        a.send(1);
        b.send(1);
        a.send(Completion<TestError>::finished());
        b.send(2);  // the finished side's last value still combines
        EXPECT_TRUE(recorder.completions.empty());
        b.send(Completion<TestError>::finished());
        // The two pairs are {1, 1} and {1, 2}; the second is made after a has finished, from its
        // last value.
        EXPECT_EQ(recorder.values.size(), 2u);
        EXPECT_TRUE(recorder.finished());
    }
    {
        PassthroughSubject<int, TestError> a;
        PassthroughSubject<int, TestError> b;
        Recorder recorder(a.combineLatest(b));
        a.send(Completion<TestError>::failure(TestError{2}));
        ASSERT_EQ(recorder.completions.size(), 1u);
        EXPECT_EQ(*recorder.completions[0].error(), TestError{2});
        // Both inputs send after the failure. Together they would form a pair if the combination
        // were still running, so an empty list shows that it has ended.
        b.send(1);
        a.send(1);
        EXPECT_TRUE(recorder.values.empty());
    }
}

TEST(CombineLatest, CancellingStopsBothInputs) {
    PassthroughSubject<int> a;
    PassthroughSubject<int> b;
    int cancels = 0;
    // Both inputs share this counter, so a total of 2 means that the cancel travelled up each side
    // of the combination.
    auto countCancel = reactive::EventHandlers<int, reactive::Never>{.receiveCancel = [&] { ++cancels; }};
    auto token =
        a.handleEvents(countCancel).combineLatest(b.handleEvents(countCancel)).sink([](const auto&) {});
    token.cancel();
    EXPECT_EQ(cancels, 2);
}

TEST(Merge, InterleavesValuesAndFinishesWhenAllInputsHave) {
    PassthroughSubject<int> a;
    PassthroughSubject<int> b;
    PassthroughSubject<int> c;
    Recorder recorder(a.merge(b, c));
    a.send(1);
    b.send(2);
    c.send(3);
    a.send(4);
    a.send(Completion<reactive::Never>::finished());
    b.send(Completion<reactive::Never>::finished());
    // Two of the three inputs have finished here, yet the third must still get its value through,
    // and no completion may appear before it finishes too.
    c.send(5);
    EXPECT_TRUE(recorder.completions.empty());
    c.send(Completion<reactive::Never>::finished());
    EXPECT_EQ(recorder.values, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(recorder.finished());
}

TEST(Merge, FailureOfOneInputEndsTheMerge) {
    PassthroughSubject<int, TestError> a;
    PassthroughSubject<int, TestError> b;
    Recorder recorder(a.merge(b));
    b.send(Completion<TestError>::failure(TestError{1}));
    // This input has not ended itself; its value is dropped because the failure of b already ended
    // the merged stream.
    a.send(1);
    EXPECT_TRUE(recorder.values.empty());
    ASSERT_EQ(recorder.completions.size(), 1u);
    EXPECT_TRUE(recorder.completions[0].isFailure());
}

}  // namespace
