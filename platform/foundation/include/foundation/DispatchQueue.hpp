#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/Executor.hpp"

namespace foundation {

class DispatchGroup;

enum class QualityOfService { userInteractive, userInitiated, defaultQoS, utility, background };

// A queue of work with the platform's sequence semantics. A serial queue runs one item at a
// time, in order; a concurrent queue runs items side by side, except barrier items, which wait
// for what came before and run alone. Work runs on a shared pool of threads; the main queue
// runs its work on the main run loop.
class DispatchQueue final : public Executor, public std::enable_shared_from_this<DispatchQueue> {
public:
    enum class Attributes { serial, concurrent };

    static std::shared_ptr<DispatchQueue> make(std::string label, Attributes attributes = Attributes::serial,
                                               QualityOfService qos = QualityOfService::defaultQoS);
    static std::shared_ptr<DispatchQueue> main();
    static std::shared_ptr<DispatchQueue> global(QualityOfService qos = QualityOfService::defaultQoS);
    // The queue whose work the calling thread is running, if any.
    static std::shared_ptr<DispatchQueue> current();

    // Runs `body(0)` … `body(iterations - 1)` side by side, on the calling thread and up to one
    // pool thread per further hardware thread, and returns once every call has returned: no
    // call runs after the return. When a call throws, the iterations not yet started are
    // skipped and the first exception is rethrown here, after the running ones have finished.
    static void concurrentPerform(std::size_t iterations, const std::function<void(std::size_t)>& body);

    const std::string& label() const;
    Attributes attributes() const;
    QualityOfService qos() const;

    void async(Work work);
    // Runs `work` inside `group`: the group is entered now and left when the work has run.
    void async(const std::shared_ptr<DispatchGroup>& group, Work work);
    // On a concurrent queue: waits for earlier work, runs alone, then later work goes on.
    void asyncBarrier(Work work);
    void asyncAfter(Duration delay, Work work);

    // Runs `body` on the calling thread once the queue lets it (in order on a serial queue,
    // alone for the barrier form) and returns its result. Calling it from the queue's own work
    // would wait for itself; that is a programming error and goes to the fatal-error handler.
    template <class F>
    auto sync(F&& body) -> std::invoke_result_t<F&> {
        return runSync(std::forward<F>(body), false);
    }
    template <class F>
    auto syncBarrier(F&& body) -> std::invoke_result_t<F&> {
        return runSync(std::forward<F>(body), true);
    }

    // Executor
    void execute(Work work) override { async(std::move(work)); }
    void executeAfter(Duration delay, Work work) override { asyncAfter(delay, std::move(work)); }
    bool isCurrent() const override;

    ~DispatchQueue() override;

    struct State;

private:
    explicit DispatchQueue(std::shared_ptr<State> state);

    // Blocks until the queue admits the caller, runs nothing itself.
    void enterSync(bool barrier);
    void leaveSync(bool barrier);

    // Runs `work` on the main run loop and waits for it (the main queue's `sync` from elsewhere).
    void syncOnMain(Work work);
    bool isMainQueue() const;
    static bool onMainThread();

    template <class F>
    auto runSync(F&& body, bool barrier) -> std::invoke_result_t<F&> {
        using R = std::invoke_result_t<F&>;
        if (isMainQueue() && !onMainThread()) {
            if constexpr (std::is_void_v<R>) {
                syncOnMain([&] { body(); });
                return;
            } else {
                std::optional<R> result;
                syncOnMain([&] { result.emplace(body()); });
                return std::move(*result);
            }
        }
        enterSync(barrier);
        struct Leave {
            DispatchQueue* queue;
            bool barrier;
            ~Leave() { queue->leaveSync(barrier); }
        } leave{this, barrier};
        return body();
    }

    std::shared_ptr<State> state_;
};

}  // namespace foundation
