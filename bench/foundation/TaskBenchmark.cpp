// What a task costs: awaiting a task inline, hopping to the pool and back, and calling an actor
// (two hops). Run from the main thread, which drives the main run loop.
#include <benchmark/benchmark.h>

#include "foundation/Actor.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/RunBlocking.hpp"
#include "foundation/Task.hpp"

using namespace foundation;

namespace {

// Each benchmark blocks on a coroutine that repeats one kind of await: a leaf task, a switch to
// the global queue and back, or a call on Counter. The main thread is bound to its run loop before
// the first blocking call. Item counts multiply iterations by the repeats inside the coroutine, so
// rates read per await, round trip or call.
Task<int> leaf(int value) { co_return value + 1; }

Task<int> awaitChain(int depth) {
    int value = 0;
    for (int i = 0; i < depth; ++i) value = co_await leaf(value);
    co_return value;
}

Task<int> hopRoundTrips(int count) {
    for (int i = 0; i < count; ++i) {
        co_await resumeOn(DispatchQueue::global());
        co_await resumeOn(mainExecutor());
    }
    co_return count;
}

class Counter final : public Actor {
public:
    Counter() : Actor("com.zovahome.bench.counter") {}
    Task<int> increment() {
        // Must come before value_ is touched: the plain int has no lock and relies on running on
        // the actor.
        co_await hop();
        co_return ++value_;
    }

private:
    int value_ = 0;
};

Task<int> actorCalls(Counter& counter, int count) {
    int last = 0;
    for (int i = 0; i < count; ++i) last = co_await counter.increment();
    co_return last;
}

void BM_InlineAwait(benchmark::State& state) {
    RunLoop::bindMainThread();
    for (auto _ : state) benchmark::DoNotOptimize(runBlocking(awaitChain(1000)));
    // The factor must equal the depth passed to awaitChain.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InlineAwait);

void BM_HopToPoolAndBack(benchmark::State& state) {
    RunLoop::bindMainThread();
    for (auto _ : state) benchmark::DoNotOptimize(runBlocking(hopRoundTrips(100)));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HopToPoolAndBack);

void BM_ActorCallFromMain(benchmark::State& state) {
    RunLoop::bindMainThread();
    // Lives outside the loop, so its construction is not timed and the coroutines' reference stays
    // valid.
    Counter counter;
    for (auto _ : state) benchmark::DoNotOptimize(runBlocking(actorCalls(counter, 100)));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ActorCallFromMain);

}  // namespace

BENCHMARK_MAIN();
