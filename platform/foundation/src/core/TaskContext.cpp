#include "foundation/TaskContext.hpp"

#include <vector>

#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/Task.hpp"

namespace foundation {
namespace {

thread_local TaskContext* currentContext = nullptr;

// Task code on the main thread goes straight to the main run loop rather than through the serial
// main queue, so it still runs when a main-queue item spins a nested loop (a modal wait, a test's
// `runBlocking`). Both share the loop's one FIFO, so their order is kept.
class MainExecutor final : public Executor {
public:
    void execute(Work work) override { RunLoop::main().perform(std::move(work)); }
    void executeAfter(Duration delay, Work work) override {
        RunLoop::main().performAfter(delay, std::move(work));
    }
    bool isCurrent() const override { return RunLoop::isMainThread(); }
};

}  // namespace

TaskContext::TaskContext(std::shared_ptr<Executor> executor) : executor_(std::move(executor)) {}

std::shared_ptr<TaskContext> TaskContext::makeRoot(std::shared_ptr<Executor> executor) {
    precondition(executor != nullptr, "A task needs an executor");
    return std::make_shared<TaskContext>(std::move(executor));
}

std::shared_ptr<TaskContext> TaskContext::makeChild(const std::shared_ptr<TaskContext>& parent,
                                                    std::shared_ptr<Executor> executor) {
    precondition(parent != nullptr, "A child task needs a parent");
    auto child = makeRoot(std::move(executor));
    child->parent_ = parent;
    std::weak_ptr<TaskContext> weakChild = child;
    auto id = parent->addCancellationHandler([weakChild] {
        if (auto strong = weakChild.lock()) strong->cancel();
    });
    if (id)
        child->idInParent_ = *id;
    else
        child->cancel();
    return child;
}

TaskContext::~TaskContext() {
    if (auto parent = parent_.lock(); parent && idInParent_ != 0)
        parent->removeCancellationHandler(idInParent_);
}

void TaskContext::cancel() {
    std::map<HandlerId, std::move_only_function<void()>> handlers;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_.load(std::memory_order_relaxed)) return;
        cancelled_.store(true, std::memory_order_release);
        handlers.swap(handlers_);
    }
    // Outside the lock: handlers cancel children, wake sleeps, and may add or remove handlers.
    for (auto& [id, handler] : handlers) handler();
}

std::optional<TaskContext::HandlerId> TaskContext::addCancellationHandler(
    std::move_only_function<void()> handler) {
    std::lock_guard lock(mutex_);
    if (cancelled_.load(std::memory_order_relaxed)) return std::nullopt;
    const auto id = nextHandlerId_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

void TaskContext::removeCancellationHandler(HandlerId id) {
    std::move_only_function<void()> removed;
    std::lock_guard lock(mutex_);
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return;
    removed = std::move(it->second);  // destroyed after the lock is released (declared first)
    handlers_.erase(it);
}

TaskContext* TaskContext::current() { return currentContext; }

TaskContext::Scope::Scope(TaskContext* context) : previous_(currentContext) { currentContext = context; }
TaskContext::Scope::~Scope() { currentContext = previous_; }

namespace detail {

void resumeOn(const std::shared_ptr<Executor>& executor, std::shared_ptr<TaskContext> context,
              std::coroutine_handle<> handle) {
    precondition(executor != nullptr, "A task can only resume on an executor");
    // A local owner: once posted, the task may resume elsewhere and free whatever held `executor`.
    // Task code bound for the main queue takes the main executor's direct path (see above).
    auto target = canonicalExecutor(executor);
    target->execute([context = std::move(context), handle] {
        TaskContext::Scope scope(context.get());
        handle.resume();
    });
}

std::shared_ptr<Executor> defaultExecutor() { return DispatchQueue::global(); }

std::shared_ptr<Executor> canonicalExecutor(std::shared_ptr<Executor> executor) {
    static Executor* const mainQueue = DispatchQueue::main().get();
    if (executor.get() == mainQueue) return mainExecutor();
    return executor;
}

bool currentTaskIsCancelled() noexcept {
    auto* context = TaskContext::current();
    return context != nullptr && context->isCancelled();
}

std::coroutine_handle<> PromiseBase::finish() noexcept {
    if (!continuation) return std::noop_coroutine();
    if (callerExecutor && context->executor() != callerExecutor) {
        // The callee moved elsewhere (an actor's executor): hand the caller back to its own.
        context->setExecutor(callerExecutor);
        resumeOn(callerExecutor, context, continuation);
        return std::noop_coroutine();
    }
    return continuation;
}

}  // namespace detail

bool ExecutorHop::hop(const std::shared_ptr<TaskContext>& context, std::coroutine_handle<> handle) {
    precondition(target_ != nullptr, "resumeOn needs an executor");
    if (context->executor() == target_ && target_->isCurrent()) return false;
    context->setExecutor(target_);
    detail::resumeOn(target_, context, handle);
    return true;
}

std::shared_ptr<Executor> mainExecutor() {
    // Never destroyed, like the main queue.
    static const auto* executor = new std::shared_ptr<Executor>(std::make_shared<MainExecutor>());
    return *executor;
}

}  // namespace foundation
