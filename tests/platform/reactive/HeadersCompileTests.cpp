// Every public header compiles on its own.
#include "reactive/AnyCancellable.hpp"
#include "reactive/AnyPublisher.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/CurrentValueSubject.hpp"
#include "reactive/Empty.hpp"
#include "reactive/Just.hpp"
#include "reactive/ObservableObject.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"
#include "reactive/ObservationTracking.hpp"
#include "reactive/PassthroughSubject.hpp"
#include "reactive/Published.hpp"
#include "reactive/TimerPublisher.hpp"
#include "reactive/ValueSubject.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The starting value 1 is replayed on subscription and becomes "10". The filter sits behind the
// first map and so sees multiplied values: 2 arrives there as 20 and is dropped, while 3 passes as
// "30".
TEST(ReactiveSmoke, FluentChainDeliversTransformedValues) {
    reactive::CurrentValueSubject<int> subject{1};
    std::vector<std::string> received;
    // The token must stay in a named variable, since a discarded one is destroyed at the end of
    // the statement and cancels the subscription before the sends.
    auto token = subject.map([](int v) { return v * 10; })
                     .filter([](int v) { return v != 20; })
                     .map([](int v) { return std::to_string(v); })
                     .sink([&](const std::string& text) { received.push_back(text); });
    subject.send(2);
    subject.send(3);
    EXPECT_EQ(received, (std::vector<std::string>{"10", "30"}));
}

}  // namespace
