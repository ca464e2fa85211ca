/*
 * Captures what a publisher emits so a test can compare it afterwards: the sink's two callbacks
 * append to separate vectors, in order of arrival.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reactive/AnyCancellable.hpp"
#include "reactive/Completion.hpp"

namespace reactive_test {

struct TestError {
    int code = 0;
    bool operator==(const TestError&) const = default;
};

// Subscribes to a publisher and records what arrives.
template <class Output, class Failure>
struct Recorder {
    std::vector<Output> values;
    std::vector<reactive::Completion<Failure>> completions;
    reactive::AnyCancellable token;

    // The callbacks capture this, so a Recorder must stay where it was built. Declaring token last
    // means both vectors exist before a publisher that emits during sink calls back.
    template <class P>
    explicit Recorder(const P& publisher)
        : token(publisher.sink([this](const reactive::Completion<Failure>& c) { completions.push_back(c); },
                               [this](const Output& v) { values.push_back(v); })) {}

    // A repeated completion makes this false too.
    bool finished() const { return completions.size() == 1 && completions.front().isFinished(); }
};

template <class P>
Recorder(const P&) -> Recorder<typename P::Output, typename P::Failure>;

}  // namespace reactive_test
