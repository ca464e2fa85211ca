// Cost of delivering one value through a subject, with a growing number of subscribers and
// through an operator chain.
#include <benchmark/benchmark.h>

#include <vector>

#include "reactive/CurrentValueSubject.hpp"
#include "reactive/PassthroughSubject.hpp"

namespace {

// The tokens keep the subscriptions alive during the sends. Items are counted per delivery, not
// per send: 1000 sends to 100 subscribers make 100000 items, so the item rates of the three sizes
// can be compared.
void sendToSubscribers(benchmark::State& state) {
    reactive::PassthroughSubject<int> subject;
    std::vector<reactive::AnyCancellable> tokens;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) tokens.push_back(subject.sink([&](int v) { sum += v; }));
    int value = 0;
    for (auto _ : state) subject.send(++value);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(sendToSubscribers)->Arg(1)->Arg(10)->Arg(100);

// The values sent rise by one, so 1 becomes 2 and passes, while 3 becomes 6 and is filtered out.
// What passes keeps rising, so removeDuplicates compares every value but drops none.
void sendThroughOperatorChain(benchmark::State& state) {
    reactive::CurrentValueSubject<int> subject{0};
    long long sum = 0;
    auto token = subject.map([](int v) { return v * 2; })
                     .filter([](int v) { return v % 3 != 0; })
                     .removeDuplicates()
                     .sink([&](int v) { sum += v; });
    int value = 0;
    for (auto _ : state) subject.send(++value);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(sendThroughOperatorChain);

void subscribeAndCancel(benchmark::State& state) {
    reactive::CurrentValueSubject<int> subject{0};
    for (auto _ : state) {
        // The token leaves scope at the end of each iteration, so the time covers building the
        // chain, subscribing and tearing it down.
        auto token = subject.map([](int v) { return v + 1; }).sink([](int) {});
        benchmark::DoNotOptimize(token);
    }
}
BENCHMARK(subscribeAndCancel);

}  // namespace

BENCHMARK_MAIN();
