/*
 * Runs work one item at a time on serial queues and side by side on concurrent ones, using the
 * thread pool or, for the main queue, the main run loop. Items wait in State::pending; pump starts
 * what may start at the head, and finish frees a place and pumps again, so a queue needs no thread
 * of its own. A caller of enterSync queues an empty item, is admitted in its turn, holds the place
 * on its own thread and must give it back with leaveSync.
 */
#include "foundation/DispatchQueue.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "ThreadPool.hpp"
#include "foundation/BackgroundActivity.hpp"
#include "foundation/DispatchGroup.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"

namespace foundation {
namespace {

// The queues this thread is inside, innermost last; there are several when work on one queue
// enters another through enterSync.
thread_local std::vector<DispatchQueue::State*> currentQueues;

}  // namespace

struct DispatchQueue::State : std::enable_shared_from_this<State> {
    struct Item {
        Work work;
        bool barrier = false;
        // Set for a caller waiting in `sync`: admitting it wakes the caller instead of running work.
        std::condition_variable* admit = nullptr;
        // Points, like admit, into the waiting caller's stack frame, so both are used only with
        // the state's mutex held.
        bool* admitted = nullptr;
    };

    std::string label;
    Attributes attributes = Attributes::serial;
    QualityOfService qos = QualityOfService::defaultQoS;
    bool isMain = false;
    std::weak_ptr<DispatchQueue> owner;

    std::mutex mutex;
    std::deque<Item> pending;
    int running = 0;
    bool barrierRunning = false;

    // A barrier needs an idle queue and then holds everything else back. With A and B running on a
    // concurrent queue and barrier C, then D, pending, C waits until running falls to 0. D waits
    // too, although it could start by this test, because pump looks only at the head.
    bool canStart(const Item& item) const {
        if (barrierRunning) return false;
        if (item.barrier || attributes == Attributes::serial) return running == 0;
        return true;
    }

    // Called with the lock held: starts every item at the head that may start now.
    void pump(std::unique_lock<std::mutex>& lock) {
        while (!pending.empty() && canStart(pending.front())) {
            auto item = std::move(pending.front());
            pending.pop_front();
            // The place is taken before the lock is dropped below, so another thread pumping
            // meanwhile cannot start a second item on a serial queue.
            ++running;
            if (item.barrier) barrierRunning = true;
            if (item.admit) {
                *item.admitted = true;
                item.admit->notify_all();
                continue;
            }
            // Keeps the state alive until the work is over, even if the DispatchQueue object is
            // released first.
            auto self = shared_from_this();
            auto run = [self, work = std::move(item.work), barrier = item.barrier]() mutable {
                // Finishing is unconditional: work that throws (a captured fatal error in a test)
                // must not leave a serial queue blocked for good.
                struct Finish {
                    State& state;
                    bool barrier;
                    ~Finish() {
                        currentQueues.pop_back();
                        state.finish(barrier);
                    }
                };
                currentQueues.push_back(self.get());
                Finish finish{*self, barrier};
                work();
            };
            lock.unlock();
            if (isMain)
                RunLoop::main().perform(std::move(run));
            else
                detail::ThreadPool::shared().submit(std::move(run));
            lock.lock();
        }
    }

    void finish(bool barrier) {
        std::unique_lock lock(mutex);
        --running;
        if (barrier) barrierRunning = false;
        pump(lock);
    }

    void enqueue(Item item) {
        std::unique_lock lock(mutex);
        pending.push_back(std::move(item));
        pump(lock);
    }

    bool isCurrentOnThisThread() const {
        // The main thread counts as being on the main queue even outside a queued item, unless it
        // is inside another queue.
        if (isMain && RunLoop::isMainThread() && currentQueues.empty()) return true;
        return std::find(currentQueues.begin(), currentQueues.end(), this) != currentQueues.end();
    }
};

DispatchQueue::DispatchQueue(std::shared_ptr<State> state) : state_(std::move(state)) {}
DispatchQueue::~DispatchQueue() = default;

std::shared_ptr<DispatchQueue> DispatchQueue::make(std::string label, Attributes attributes,
                                                   QualityOfService qos) {
    auto state = std::make_shared<State>();
    state->label = std::move(label);
    state->attributes = attributes;
    state->qos = qos;
    auto queue = std::shared_ptr<DispatchQueue>(new DispatchQueue(state));
    state->owner = queue;
    return queue;
}

// The main and global queues are never destroyed: work may reach them while the process exits.
std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    static const auto* queue = new std::shared_ptr<DispatchQueue>([] {
        auto q = make("main-thread");
        q->state_->isMain = true;
        return q;
    }());
    return *queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(QualityOfService qos) {
    static const auto* queues = new std::shared_ptr<DispatchQueue>[5] {
        make("global.user-interactive-qos", Attributes::concurrent, QualityOfService::userInteractive),
            make("global.user-initiated-qos", Attributes::concurrent, QualityOfService::userInitiated),
            make("global.default-qos", Attributes::concurrent, QualityOfService::defaultQoS),
            make("global.utility-qos", Attributes::concurrent, QualityOfService::utility),
            make("global.background-qos", Attributes::concurrent, QualityOfService::background),
    };
    // The enum's value is the index, so the array must list the queues in the order of
    // QualityOfService.
    return queues[static_cast<int>(qos)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::current() {
    // Null if only the state is still alive, as for delayed work whose queue object has been
    // released.
    if (!currentQueues.empty()) return currentQueues.back()->owner.lock();
    if (RunLoop::isMainThread()) return main();
    return nullptr;
}

const std::string& DispatchQueue::label() const { return state_->label; }
DispatchQueue::Attributes DispatchQueue::attributes() const { return state_->attributes; }
QualityOfService DispatchQueue::qos() const { return state_->qos; }

void DispatchQueue::async(Work work) { state_->enqueue({std::move(work), false, nullptr, nullptr}); }

void DispatchQueue::asyncBarrier(Work work) {
    // On a serial queue every item already runs alone.
    state_->enqueue({std::move(work), state_->attributes == Attributes::concurrent, nullptr, nullptr});
}

void DispatchQueue::async(const std::shared_ptr<DispatchGroup>& group, Work work) {
    precondition(group != nullptr, "DispatchQueue::async(group:) needs a group");
    // Entered here and not inside the work, so a wait or notify right after this call already
    // counts it.
    group->enter();
    async([group, work = std::move(work)]() mutable {
        work();
        // Destroys what the work captured before leaving, so code released by the group does not
        // find those objects still held here.
        work = nullptr;
        group->leave();
    });
}

void DispatchQueue::asyncAfter(Duration delay, Work work) {
    // The pending work keeps the queue's state alive, as the platform's queues retain themselves:
    // work scheduled on a queue nobody else holds any more still runs.
    Clock::shared()->scheduleAfter(delay, [state = state_, work = std::move(work)]() mutable {
        state->enqueue({std::move(work), false, nullptr, nullptr});
    });
}

bool DispatchQueue::isCurrent() const { return state_->isCurrentOnThisThread(); }

void DispatchQueue::enterSync(bool barrier) {
    // A serial queue or a barrier would wait for the very item that is making the call. A plain
    // sync from within a concurrent queue is let through.
    const bool exclusive = barrier || state_->attributes == Attributes::serial || state_->isMain;
    if (exclusive && state_->isCurrentOnThisThread()) {
        fatalError("DispatchQueue.sync called on the queue it is already running on (" + state_->label + ")");
    }
    std::condition_variable admit;
    bool admitted = false;
    std::unique_lock lock(state_->mutex);
    state_->pending.push_back(
        {Work{}, barrier && state_->attributes == Attributes::concurrent, &admit, &admitted});
    state_->pump(lock);
    // Lent only for a real wait: lent while already admitted, the activity would drop to nothing
    // for an instant, and a manual clock waiting for background work would move on.
    if (!admitted) {
        BackgroundActivity::Blocked blocked;
        admit.wait(lock, [&] { return admitted; });
    }
    lock.unlock();
    // Makes current and isCurrent see this queue until leaveSync pops the last entry, so nested
    // calls must be left in reverse order, on the same thread.
    currentQueues.push_back(state_.get());
}

bool DispatchQueue::isMainQueue() const { return state_->isMain; }
bool DispatchQueue::onMainThread() { return RunLoop::isMainThread(); }

void DispatchQueue::syncOnMain(Work work) {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    async([&] {
        work();
        std::lock_guard lock(mutex);
        finished = true;
        // Notified with the mutex held, so the waiter cannot return and destroy `done` during the
        // call.
        done.notify_all();
    });
    BackgroundActivity::Blocked blocked;
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return finished; });
}

void DispatchQueue::leaveSync(bool barrier) {
    currentQueues.pop_back();
    // The flag must match the one enterSync queued; otherwise barrierRunning would stay set and
    // block the queue, or be cleared too early.
    state_->finish(barrier && state_->attributes == Attributes::concurrent);
}

}  // namespace foundation
