#include "foundation/RunLoop.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "ActivityCounter.hpp"
#include "foundation/BackgroundActivity.hpp"
#include "foundation/FatalError.hpp"

namespace foundation {
namespace {

// Sleeps on a condition variable: the loop of a process without a window.
class HeadlessEventSource final : public RunLoopEventSource {
public:
    void waitForEvents(std::optional<Duration> timeout) override {
        std::unique_lock lock(mutex_);
        if (timeout) {
            changed_.wait_for(lock, *timeout, [this] { return woken_; });
        } else {
            changed_.wait(lock, [this] { return woken_; });
        }
        woken_ = false;
    }
    void wakeUp() override {
        {
            std::lock_guard lock(mutex_);
            woken_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool woken_ = false;
};

std::atomic<std::thread::id>& mainThreadId() {
    static std::atomic<std::thread::id> id{};
    return id;
}

}  // namespace

namespace {

// The event sources of the background waits now sleeping: background work going quiet wakes
// them, and only them, so that a loop on a real clock pays nothing for it.
struct SleepingWaits {
    std::mutex mutex;
    std::vector<std::shared_ptr<RunLoopEventSource>> sources;
};

SleepingWaits& sleepingWaits() {
    // Never destroyed: pool threads may end their work while statics are torn down.
    static auto* waits = new SleepingWaits();
    return *waits;
}

void wakeSleepingWaits() {
    auto& waits = sleepingWaits();
    std::lock_guard lock(waits.mutex);
    for (const auto& source : waits.sources) source->wakeUp();
}

// Counts a wait as sleeping for its lifetime.
class SleepingWait {
public:
    explicit SleepingWait(std::shared_ptr<RunLoopEventSource> source) : source_(std::move(source)) {
        static std::once_flag listening;
        std::call_once(listening, [] { detail::setQuietListener(wakeSleepingWaits); });
        auto& waits = sleepingWaits();
        std::lock_guard lock(waits.mutex);
        waits.sources.push_back(source_);
    }
    ~SleepingWait() {
        auto& waits = sleepingWaits();
        std::lock_guard lock(waits.mutex);
        waits.sources.erase(std::find(waits.sources.begin(), waits.sources.end(), source_));
    }
    SleepingWait(const SleepingWait&) = delete;
    SleepingWait& operator=(const SleepingWait&) = delete;

private:
    std::shared_ptr<RunLoopEventSource> source_;
};

}  // namespace

struct RunLoop::State {
    mutable std::mutex mutex;
    std::deque<Work> queue;
    std::map<std::size_t, RunLoopObserver> observers;
    std::size_t nextObserverId = 1;
    std::shared_ptr<RunLoopEventSource> source = std::make_shared<HeadlessEventSource>();
    bool stopped = false;
    int depth = 0;
    // Waits run on the loop's own thread only.
    std::chrono::steady_clock::duration backgroundWait{};
};

// Waits, in real time, for background work in flight while a manual clock holds time still. The
// wait ends when the work goes quiet (the last activity to end wakes the loop) or posts to the
// loop. A stretch of waiting is bounded so that a thread stuck outside our control cannot hang a
// test; each wait is sliced too, so that a wake-up taken by another wait costs one slice at most.
class RunLoop::BackgroundWait {
public:
    explicit BackgroundWait(RunLoop& loop) : loop_(loop) {}

    bool waitIfBusy() {
        // Counted as sleeping before the check: work that ends after it finds the loop and wakes
        // it (a wake-up before the wait is kept by the event source).
        const auto source = loop_.eventSource();
        const SleepingWait sleeping(source);
        if (!BackgroundActivity::anyInFlight()) {
            since_.reset();
            return false;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!since_) since_ = now;
        if (now - *since_ > kLongestWait) return false;
        source->waitForEvents(kWaitSlice);
        loop_.state_->backgroundWait += std::chrono::steady_clock::now() - now;
        return true;
    }

private:
    static constexpr auto kLongestWait = std::chrono::seconds(5);
    static constexpr auto kWaitSlice = std::chrono::milliseconds(50);
    RunLoop& loop_;
    std::optional<std::chrono::steady_clock::time_point> since_;
};

RunLoop::RunLoop() : state_(std::make_unique<State>()) {}
RunLoop::~RunLoop() = default;

RunLoop& RunLoop::main() {
    // Never destroyed: work may be posted while static objects are torn down.
    static RunLoop* loop = [] {
        std::thread::id none{};
        mainThreadId().compare_exchange_strong(none, std::this_thread::get_id());
        return new RunLoop();
    }();
    return *loop;
}

void RunLoop::bindMainThread() {
    mainThreadId().store(std::this_thread::get_id());
    (void)main();
}

bool RunLoop::isMainThread() {
    (void)main();
    return mainThreadId().load() == std::this_thread::get_id();
}

void RunLoop::perform(Work work) {
    std::shared_ptr<RunLoopEventSource> source;
    {
        std::lock_guard lock(state_->mutex);
        state_->queue.push_back(std::move(work));
        source = state_->source;
    }
    source->wakeUp();
}

void RunLoop::performAfter(Duration delay, Work work) {
    Clock::shared()->scheduleAfter(delay,
                                   [this, work = std::move(work)]() mutable { perform(std::move(work)); });
}

std::size_t RunLoop::drainOnce() {
    std::deque<Work> batch;
    {
        std::lock_guard lock(state_->mutex);
        batch.swap(state_->queue);
    }
    const std::size_t count = batch.size();
    while (!batch.empty()) {
        auto work = std::move(batch.front());
        batch.pop_front();
        // If the work throws (a captured fatal error in a test), the rest of the batch goes back
        // to the front of the queue instead of being lost.
        struct Unwind {
            RunLoop::State& state;
            std::deque<Work>& rest;
            ~Unwind() {
                --state.depth;
                if (std::uncaught_exceptions() == 0 || rest.empty()) return;
                std::lock_guard lock(state.mutex);
                while (!rest.empty()) {
                    state.queue.push_front(std::move(rest.back()));
                    rest.pop_back();
                }
            }
        } unwind{*state_, batch};
        ++state_->depth;
        work();
    }
    return count;
}

void RunLoop::runObservers() {
    std::vector<std::size_t> ids;
    {
        std::lock_guard lock(state_->mutex);
        for (auto& [id, observer] : state_->observers) ids.push_back(id);
    }
    // Looked up one by one: an observer may remove itself or another while running.
    for (auto id : ids) {
        RunLoopObserver observer;
        {
            std::lock_guard lock(state_->mutex);
            auto it = state_->observers.find(id);
            if (it == state_->observers.end()) continue;
            observer = it->second;
        }
        observer();
    }
}

std::size_t RunLoop::runUntilIdle() {
    precondition(isMainThread(), "RunLoop::runUntilIdle must be called on the main thread");
    std::size_t total = 0;
    for (;;) {
        eventSource()->dispatchEvents();
        std::size_t ran = 0;
        while (std::size_t n = drainOnce()) ran += n;
        runObservers();
        total += ran;
        std::lock_guard lock(state_->mutex);
        if (state_->queue.empty()) return total;
    }
}

void RunLoop::run() {
    precondition(isMainThread(), "RunLoop::run must be called on the main thread");
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = false;
    }
    for (;;) {
        runUntilIdle();
        {
            std::lock_guard lock(state_->mutex);
            if (state_->stopped) return;
            if (!state_->queue.empty()) continue;
        }
        eventSource()->waitForEvents(std::nullopt);
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopped = true;
    }
    eventSource()->wakeUp();
}

void RunLoop::runFor(Duration duration) {
    auto clock = Clock::shared();
    const auto target = advancedBy(clock->now(), duration);
    runUntil([&] { return clock->now() >= target; }, duration);
    if (std::dynamic_pointer_cast<ManualClock>(clock)) {
        // What the last deadlines started off the main thread settles before time is read again.
        BackgroundWait background(*this);
        do {
            runUntilIdle();
        } while (background.waitIfBusy());
    }
}

bool RunLoop::runUntil(const std::function<bool()>& done, Duration timeout) {
    auto clock = Clock::shared();
    const auto target = advancedBy(clock->now(), timeout);
    if (auto manual = std::dynamic_pointer_cast<ManualClock>(clock)) {
        // Manual time moves on only once nothing else can happen: the main queue is drained and
        // no background work is in flight (it may still post results or schedule deadlines).
        BackgroundWait background(*this);
        for (;;) {
            runUntilIdle();
            if (done()) return true;
            if (background.waitIfBusy()) continue;
            auto next = manual->nextDeadline();
            if (!next || *next > target) break;
            manual->advanceTo(*next);
        }
        if (manual->now() < target) manual->advanceTo(target);
        do {
            runUntilIdle();
        } while (!done() && background.waitIfBusy());
        return done();
    }
    for (;;) {
        runUntilIdle();
        if (done()) return true;
        const auto now = clock->now();
        if (now >= target) return false;
        {
            std::lock_guard lock(state_->mutex);
            if (!state_->queue.empty()) continue;
        }
        eventSource()->waitForEvents(std::min<Duration>(target - now, std::chrono::milliseconds(10)));
    }
}

std::size_t RunLoop::addObserver(RunLoopObserver observer) {
    std::lock_guard lock(state_->mutex);
    const auto id = state_->nextObserverId++;
    state_->observers.emplace(id, std::move(observer));
    return id;
}

void RunLoop::removeObserver(std::size_t id) {
    std::lock_guard lock(state_->mutex);
    state_->observers.erase(id);
}

void RunLoop::setEventSource(std::shared_ptr<RunLoopEventSource> source) {
    precondition(source != nullptr, "RunLoop::setEventSource needs a source");
    std::lock_guard lock(state_->mutex);
    state_->source = std::move(source);
}

std::shared_ptr<RunLoopEventSource> RunLoop::eventSource() const {
    std::lock_guard lock(state_->mutex);
    return state_->source;
}

bool RunLoop::isRunningWork() const { return isMainThread() && state_->depth > 0; }

std::chrono::steady_clock::duration RunLoop::backgroundWaitTime() const { return state_->backgroundWait; }

}  // namespace foundation
