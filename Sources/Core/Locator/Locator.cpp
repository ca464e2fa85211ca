#include "Core/Locator/Locator.hpp"

#include <mutex>
#include <string>
#include <utility>

#include "Core/Runtime/NoDestructor.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/ProcessState.hpp"

namespace zova {

// Never destroyed: shared instances live until the process ends, and tearing them down during
// exit (while queues may still run work that reaches them) would only add ways to crash.
Locator& Locator::shared() {
    static NoDestructor<Locator> locator{ConstructionKey{}};
    static std::once_flag forgettable;
    std::call_once(forgettable,
                   [] { foundation::ProcessState::onForget([] { locator.get().forgetInstances(); }); });
    return locator.get();
}

void Locator::forgetInstances() {
    // The forgotten instances end after the lock is released: their teardown may resolve.
    std::unordered_map<Key, std::shared_ptr<Answer>> forgotten;
    const std::scoped_lock lock(mutex_);
    for (auto& [key, answer] : answers_) {
        auto remade = answer->remade();
        forgotten.emplace(key, std::exchange(answer, std::move(remade)));
    }
}

Locator::Answer::Answer(Lifetime lifetime, std::function<std::shared_ptr<void>()> make)
    : lifetime_(lifetime), make_(std::move(make)) {}

std::shared_ptr<Locator::Answer> Locator::Answer::remade() const {
    return std::make_shared<Answer>(lifetime_, make_);
}

// The maker runs outside the registry's lock, so it may resolve what it needs itself.
std::shared_ptr<void> Locator::Answer::get() {
    if (lifetime_ == Lifetime::fresh) return make_();
    std::call_once(made_, [this] { instance_ = make_(); });
    return instance_;
}

std::shared_ptr<Locator::Answer> Locator::find(Key key) const {
    const std::scoped_lock lock(mutex_);
    const auto found = answers_.find(key);
    return found == answers_.end() ? nullptr : found->second;
}

std::shared_ptr<Locator::Answer> Locator::answer(Key key, std::string_view name) const {
    auto found = find(key);
    if (!found) {
        foundation::fatalError("Locator: no answer is registered for " + std::string(name));
    }
    return found;
}

void Locator::store(Key key, std::shared_ptr<Answer> answer) {
    const std::scoped_lock lock(mutex_);
    answers_[key] = std::move(answer);
}

}  // namespace zova
