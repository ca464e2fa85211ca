#pragma once

// An actor: an object whose state only its own serial executor touches. Every async member starts
// by hopping onto that executor; when it returns, its caller continues on the caller's own executor.
// Calls interleave at awaits (an operation that waits lets other calls run), but no two run at once.
//
//   class Counter final : public foundation::Actor {
//   public:
//       Counter() : Actor("com.zovahome.counter") {}
//       Task<int> increment() { co_await hop(); co_return ++value_; }
//   private:
//       int value_ = 0;
//   };
//
// Callers keep the actor alive (hold it by `std::shared_ptr`) until its tasks have ended.

#include <memory>
#include <string>

#include "foundation/DispatchQueue.hpp"
#include "foundation/Task.hpp"

namespace foundation {

class Actor {
public:
    virtual ~Actor() = default;
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    const std::shared_ptr<DispatchQueue>& executor() const { return executor_; }
    // True while the calling thread runs this actor's work.
    bool isIsolated() const { return executor_->isCurrent(); }

protected:
    explicit Actor(std::string label) : executor_(DispatchQueue::make(std::move(label))) {}
    // `co_await hop();` first thing in every async member.
    ExecutorHop hop() const { return resumeOn(executor_); }

private:
    std::shared_ptr<DispatchQueue> executor_;
};

}  // namespace foundation
