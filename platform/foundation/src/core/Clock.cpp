/*
 * Runs callbacks at their deadlines, either in real time or under a caller's control. Both clocks
 * keep pending work in a Schedule guarded by their own mutex, take due entries out one at a time
 * and run each with the mutex released, so a callback may schedule or cancel. SystemClock does
 * this on a thread started by the first schedule call; ManualClock does it on the thread that
 * calls advanceTo, moving its time and date along.
 */
#include "foundation/Clock.hpp"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace foundation {
namespace {

// Process-wide and never destroyed: work that is still scheduled while the process exits (a
// sleeping task, a timer) must not find the clock or its lock torn down under it.
std::mutex& sharedMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

std::shared_ptr<Clock>& sharedSlot() {
    static auto* clock = new std::shared_ptr<Clock>();
    return *clock;
}

// Pending callbacks ordered by (deadline, sequence) so ties fire in scheduling order.
struct Schedule {
    using Key = std::pair<Clock::TimePoint, Clock::Token>;
    std::map<Key, Work> entries;
    // Finds the deadline for a token, since the key of `entries` needs both; the two maps must
    // gain and lose entries together.
    std::map<Clock::Token, Clock::TimePoint> deadlines;
    Clock::Token nextToken = 1;

    Clock::Token add(Clock::TimePoint deadline, Work work) {
        const auto token = nextToken++;
        entries.emplace(Key{deadline, token}, std::move(work));
        deadlines.emplace(token, deadline);
        return token;
    }
    // Gives the removed callback back, so the caller destroys it after releasing its lock (what it
    // captured may schedule or cancel in its destructor).
    Work remove(Clock::Token token) {
        auto it = deadlines.find(token);
        // A token that has already fired or been cancelled is not found, so cancelling it again
        // does nothing.
        if (it == deadlines.end()) return {};
        auto node = entries.extract(Key{it->second, token});
        deadlines.erase(it);
        return node.empty() ? Work{} : std::move(node.mapped());
    }
    // Takes the earliest entry if it is due at `now`.
    std::optional<std::pair<Clock::TimePoint, Work>> takeDue(Clock::TimePoint now) {
        if (entries.empty() || entries.begin()->first.first > now) return std::nullopt;
        auto node = entries.extract(entries.begin());
        deadlines.erase(node.key().second);
        return std::pair{node.key().first, std::move(node.mapped())};
    }
    std::optional<Clock::TimePoint> next() const {
        if (entries.empty()) return std::nullopt;
        return entries.begin()->first.first;
    }
};

}  // namespace

std::shared_ptr<Clock> Clock::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    // Made on first use, and made anew if setShared was last given null.
    if (!slot) slot = std::make_shared<SystemClock>();
    return slot;
}

void Clock::setShared(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(sharedMutex());
    sharedSlot() = std::move(clock);
}

Date Date::now() { return Clock::shared()->date(); }

// MARK: - SystemClock

struct SystemClock::State {
    std::mutex mutex;
    std::condition_variable changed;
    Schedule schedule;
    bool stopping = false;
    std::thread thread;

    static TimePoint steadyNow() {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    void run() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (auto due = schedule.takeDue(steadyNow())) {
                // The entry has left the schedule by now, so a cancel arriving from here on no
                // longer stops it.
                lock.unlock();
                due->second();
                // Destroyed before relocking, because what the callback captured may call into
                // this clock from its destructor.
                due.reset();
                lock.lock();
                continue;
            }
            if (auto next = schedule.next()) {
                // Ends at the deadline or on a notification; either way the loop looks again, so
                // an earlier deadline added meanwhile is served first.
                changed.wait_until(lock, std::chrono::steady_clock::time_point(*next));
            } else {
                changed.wait(lock);
            }
        }
    }
};

SystemClock::SystemClock() : state_(std::make_shared<State>()) {}

SystemClock::~SystemClock() {
    {
        std::lock_guard lock(state_->mutex);
        // Set under the mutex, so the thread cannot test the flag, miss the change and then sleep
        // through the notification. Callbacks still pending are dropped without running.
        state_->stopping = true;
    }
    state_->changed.notify_all();
    if (state_->thread.joinable()) {
        // True when a callback on the clock's own thread released the last reference; a thread
        // cannot join itself.
        if (state_->thread.get_id() == std::this_thread::get_id())
            state_->thread.detach();
        else
            state_->thread.join();
    }
}

Clock::TimePoint SystemClock::now() const { return State::steadyNow(); }

Date SystemClock::date() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Wall-clock time, which the system may adjust; deadlines follow the steady clock and do not
    // shift with it.
    return Date{std::chrono::duration<double>(since).count()};
}

Clock::Token SystemClock::schedule(TimePoint deadline, Work callback) {
    std::lock_guard lock(state_->mutex);
    // The thread shares the state: a callback that drops the last reference to this clock makes
    // the destructor detach the thread, which must then still find its state.
    if (!state_->thread.joinable()) state_->thread = std::thread([state = state_] { state->run(); });
    const auto token = state_->schedule.add(deadline, std::move(callback));
    state_->changed.notify_all();
    return token;
}

void SystemClock::cancel(Token token) {
    // Declared before the lock, so the callback is destroyed only after the mutex is released.
    Work removed;
    std::lock_guard lock(state_->mutex);
    removed = state_->schedule.remove(token);
}

// MARK: - ManualClock

struct ManualClock::State {
    mutable std::mutex mutex;
    Schedule schedule;
    TimePoint now{};
    Date date;
};

ManualClock::ManualClock(Date start) : state_(std::make_shared<State>()) { state_->date = start; }

std::shared_ptr<ManualClock> ManualClock::install(Date start) {
    auto clock = std::make_shared<ManualClock>(start);
    Clock::setShared(clock);
    return clock;
}

Clock::TimePoint ManualClock::now() const {
    std::lock_guard lock(state_->mutex);
    return state_->now;
}

Date ManualClock::date() const {
    std::lock_guard lock(state_->mutex);
    return state_->date;
}

Clock::Token ManualClock::schedule(TimePoint deadline, Work callback) {
    std::lock_guard lock(state_->mutex);
    return state_->schedule.add(deadline, std::move(callback));
}

void ManualClock::cancel(Token token) {
    Work removed;
    std::lock_guard lock(state_->mutex);
    removed = state_->schedule.remove(token);
}

void ManualClock::advance(Duration by) { advanceTo(advancedBy(now(), by)); }

// Each entry fires with now and date moved up to its own deadline. With now at 0, a target of 10,
// entries at 3 and 7, and the callback at 3 adding one at 5, the order is 3, 5, 7, and then time
// moves on to 10.
void ManualClock::advanceTo(TimePoint target) {
    for (;;) {
        std::unique_lock lock(state_->mutex);
        auto due = state_->schedule.takeDue(target);
        if (!due) {
            if (target > state_->now) {
                state_->date = state_->date + toSeconds(target - state_->now);
                state_->now = target;
            }
            return;
        }
        // An overdue entry fires at the present time instead of moving the clock back.
        if (due->first > state_->now) {
            state_->date = state_->date + toSeconds(due->first - state_->now);
            state_->now = due->first;
        }
        lock.unlock();
        due->second();
        due.reset();
    }
}

// Changes the date alone: now and the pending deadlines stay put, so nothing fires.
void ManualClock::setDate(Date date) {
    std::lock_guard lock(state_->mutex);
    state_->date = date;
}

std::optional<Clock::TimePoint> ManualClock::nextDeadline() const {
    std::lock_guard lock(state_->mutex);
    return state_->schedule.next();
}

void ManualClock::fireDue() { advanceTo(now()); }

}  // namespace foundation
