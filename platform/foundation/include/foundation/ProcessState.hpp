#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace foundation {

// What a process keeps in memory once it is made: the main bundle, the standard settings suite,
// an outbox's open database, a setting's last answer. A test program run whole starts each test
// in an emptied data root, where such state would carry an earlier test's files and choices into
// the next. Whoever makes a piece of it registers how to forget it; the test main forgets it all
// after each test, so the next use makes it afresh. The app itself never forgets any of it.
class ProcessState {
public:
    // Registers `forget`, which drops one piece of state; call it once per piece, when the piece
    // is first made. Safe from any thread.
    static void onForget(std::function<void()> forget);
    // Runs every registered `forget`, the most recent first.
    static void forgetAll();
};

// One process-wide instance of `T`, made by `make` on first use and shared until the process
// state is forgotten. Declare it as a function's static (leaked with `new` where worker threads
// may still ask for it while the process exits). `make` must not ask for this instance.
template <class T>
class ForgettableInstance {
public:
    explicit ForgettableInstance(std::function<std::shared_ptr<T>()> make) : make_(std::move(make)) {
        ProcessState::onForget([this] {
            std::lock_guard lock(mutex_);
            instance_.reset();
        });
    }
    ForgettableInstance(const ForgettableInstance&) = delete;
    ForgettableInstance& operator=(const ForgettableInstance&) = delete;

    std::shared_ptr<T> get() {
        std::lock_guard lock(mutex_);
        if (!instance_) instance_ = make_();
        return instance_;
    }

private:
    std::function<std::shared_ptr<T>()> make_;
    std::mutex mutex_;
    std::shared_ptr<T> instance_;
};

}  // namespace foundation
