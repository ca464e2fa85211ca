#include "AheadPainting.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <immintrin.h>

#include "ui/CGParallelCompositing.hpp"

namespace ui {
namespace {

// The threads composites are painted ahead on. The strips of large composites have threads of
// their own; a frame's small composites come one after another from one thread, and past a
// few threads they are handed over faster than painted.
constexpr std::size_t maxAheadWorkers = 4;
// A context's composites painted ahead at most at once: the oldest is waited for beyond that,
// which bounds what a frame holds on to (sources, copied paths) while it goes on.
constexpr std::size_t maxPending = 64;
// How long a worker looks for the next composite before it sleeps, and how long the drawing
// thread looks for one's end before it sleeps: a frame's composites come in bursts.
constexpr auto workerSpinTime = std::chrono::microseconds(100);
constexpr auto waiterSpinTime = std::chrono::microseconds(500);

std::atomic<std::size_t> aheadCount{0};
std::atomic<std::size_t> aheadMinimumSetting{CGParallelCompositing::defaultAheadMinimumPixels};

void pause(int times) {
    for (int i = 0; i < times; ++i) _mm_pause();
}

}  // namespace

// Composites painted one after another by whichever thread claims the chain first, a worker
// or the drawing thread waiting for it, once the older chains it comes after are painted. The
// drawing thread may add to it while it is painted.
class AheadChain {
public:
    AheadChain(DeferredComposite first, std::vector<std::shared_ptr<AheadChain>> after)
        : after_(std::move(after)) {
        reach_.push_back({first.target(), first.deviceBox()});
        composites_.push_back(std::move(first));
    }

    // Adds `composite` to be painted after the others: false when the chain has finished.
    bool append(DeferredComposite& composite) {
        const Reach reach{composite.target(), composite.deviceBox()};
        {
            std::lock_guard lock(mutex_);
            if (state_.load(std::memory_order_relaxed) == State::done) return false;
            composites_.push_back(std::move(composite));
        }
        reach_.push_back(reach);
        return true;
    }

    // Whether this thread is the one to paint it.
    bool claim() {
        State expected = State::queued;
        return state_.compare_exchange_strong(expected, State::painting, std::memory_order_acq_rel);
    }

    // Paints it, after the chains it comes after (painting those here that no thread has taken).
    // They are all older, so no two chains ever wait for each other.
    void paint();

    void paintComposites() {
        for (;;) {
            const DeferredComposite* next = nullptr;
            {
                std::lock_guard lock(mutex_);
                if (painted_ == composites_.size()) {
                    state_.store(State::done, std::memory_order_seq_cst);
                    return;
                }
                next = &composites_[painted_++];  // a deque's elements stay where they are
            }
            next->paint();
        }
    }

    bool done() const { return state_.load(std::memory_order_acquire) == State::done; }
    std::size_t size() const { return reach_.size(); }

    // Whether it paints into `target` (anywhere, or where `box` is).
    bool paints(const cairo_surface_t* target) const {
        return std::any_of(reach_.begin(), reach_.end(),
                           [target](const Reach& r) { return r.target == target; });
    }
    bool paints(const cairo_surface_t* target, const CGRect& box) const {
        return std::any_of(reach_.begin(), reach_.end(), [target, &box](const Reach& r) {
            return r.target == target && box.minX() < r.box.maxX() && r.box.minX() < box.maxX() &&
                   box.minY() < r.box.maxY() && r.box.minY() < box.maxY();
        });
    }

    // Once done: marks what it painted changed and lets go of what its composites hold.
    void release() {
        // Taken once after the painter let it go: what it painted is seen here by every tool
        // that follows locks rather than atomics.
        { std::lock_guard lock(mutex_); }
        for (const DeferredComposite& composite : composites_) cairo_surface_mark_dirty(composite.target());
        composites_.clear();
        reach_.clear();
        after_.clear();
    }

private:
    enum class State { queued, painting, done };
    struct Reach {
        const cairo_surface_t* target;
        CGRect box;
    };
    std::mutex mutex_;
    std::deque<DeferredComposite> composites_;
    std::size_t painted_ = 0;
    std::atomic<State> state_{State::queued};
    std::vector<std::shared_ptr<AheadChain>> after_;  // set before it is handed over
    std::vector<Reach> reach_;                        // the drawing thread's alone
};

namespace {

class AheadWorkers {
public:
    static AheadWorkers& shared() {
        static AheadWorkers pool(
            std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, maxAheadWorkers + 1) - 1);
        return pool;
    }

    explicit AheadWorkers(std::size_t workers) {
        for (std::size_t i = 0; i < workers; ++i)
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }

    ~AheadWorkers() {
        for (auto& thread : threads_) thread.request_stop();
        wake_.notify_all();
        threads_.clear();
    }

    AheadWorkers(const AheadWorkers&) = delete;
    AheadWorkers& operator=(const AheadWorkers&) = delete;

    void submit(std::shared_ptr<AheadChain> job) {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        queued_.fetch_add(1, std::memory_order_release);
        if (sleepers_ > 0) wake_.notify_one();
    }

    void hold(bool held) {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
        }
        wake_.notify_all();
    }

    // Returns once `job` is painted: here, when no worker has taken it yet.
    void wait(AheadChain& job) {
        if (job.claim()) {
            paint(job);
            return;
        }
        const auto until = std::chrono::steady_clock::now() + waiterSpinTime;
        while (!job.done() && std::chrono::steady_clock::now() < until) pause(16);
        if (job.done()) return;
        waiters_.fetch_add(1, std::memory_order_seq_cst);
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&job] { return job.done(); });
        waiters_.fetch_sub(1, std::memory_order_relaxed);
    }

private:
    bool spinForWork() const {
        const auto until = std::chrono::steady_clock::now() + workerSpinTime;
        while (queued_.load(std::memory_order_acquire) == 0 || held_) {
            pause(64);
            if (std::chrono::steady_clock::now() >= until) return false;
        }
        return true;
    }

    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const bool found = spinForWork();
            std::shared_ptr<AheadChain> job;
            {
                std::unique_lock lock(mutex_);
                if (!found) {
                    ++sleepers_;
                    wake_.wait(lock, stop, [this] { return !queue_.empty() && !held_; });
                    --sleepers_;
                }
                if (queue_.empty() || held_) continue;
                job = std::move(queue_.front());
                queue_.pop_front();
                queued_.fetch_sub(1, std::memory_order_release);
            }
            // The drawing thread may have painted it itself while waiting for it.
            if (job->claim()) paint(*job);
        }
    }

    // Paints a chain this thread has claimed, and wakes whoever waits for one to finish.
    void paint(AheadChain& job) {
        job.paint();
        if (waiters_.load(std::memory_order_seq_cst) > 0) {
            std::lock_guard lock(mutex_);
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<AheadChain>> queue_;
    std::atomic<std::size_t> queued_{0};
    std::atomic<int> waiters_{0};
    std::size_t sleepers_ = 0;
    std::atomic<bool> held_{false};
    std::vector<std::jthread> threads_;
};

}  // namespace

void AheadChain::paint() {
    for (const auto& chain : after_) AheadWorkers::shared().wait(*chain);
    paintComposites();
}

void CGParallelCompositing::setAheadMinimumPixels(std::size_t pixels) { aheadMinimumSetting = pixels; }
std::size_t CGParallelCompositing::aheadMinimumPixels() { return aheadMinimumSetting; }
std::size_t CGParallelCompositing::aheadComposites() { return aheadCount; }
void CGParallelCompositing::holdAheadWorkers(bool held) { AheadWorkers::shared().hold(held); }

PendingComposites::~PendingComposites() { settleAll(); }

template <typename Pick>
void PendingComposites::settleWhere(const Pick& settles) {
    std::erase_if(chains_, [&settles](const std::shared_ptr<AheadChain>& chain) {
        if (!chain->done()) {
            if (!settles(*chain)) return false;
            AheadWorkers::shared().wait(*chain);
        }
        chain->release();
        return true;
    });
}

void PendingComposites::start(DeferredComposite composite) {
    const cairo_surface_t* target = composite.target();
    const CGRect box = composite.deviceBox();
    const cairo_surface_t* source = composite.source();
    ++aheadCount;
    // Marked changed before it is: Cairo takes a surface it knows is clear for one that stays so.
    cairo_surface_mark_dirty(composite.target());
    std::size_t composites = 0;
    for (const auto& chain : chains_) composites += chain->size();
    if (composites >= maxPending) {
        AheadWorkers::shared().wait(*chains_.front());
        chains_.front()->release();
        chains_.erase(chains_.begin());
    }
    // The chains it comes after: those painting where it paints or what it reads. After one,
    // it joins that chain; after more, it begins one that waits for them.
    std::vector<std::shared_ptr<AheadChain>> after;
    for (const auto& chain : chains_) {
        if (!chain->done() && (chain->paints(target, box) || (source && chain->paints(source))))
            after.push_back(chain);
    }
    if (after.size() == 1) {
        if (after.front()->append(composite)) return;
        after.clear();  // it has just finished
    }
    auto chain = std::make_shared<AheadChain>(std::move(composite), std::move(after));
    chains_.push_back(chain);
    AheadWorkers::shared().submit(std::move(chain));
}

void PendingComposites::settleOverlapping(const cairo_surface_t* target, const CGRect& box) {
    if (chains_.empty()) return;
    settleWhere([target, &box](const AheadChain& chain) { return chain.paints(target, box); });
}

void PendingComposites::settle(const cairo_surface_t* target) {
    if (chains_.empty()) return;
    settleWhere([target](const AheadChain& chain) { return chain.paints(target); });
}

void PendingComposites::settleAll() {
    if (chains_.empty()) return;
    settleWhere([](const AheadChain&) { return true; });
}

}  // namespace ui
