#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "Core/Locator/Lifetime.hpp"
#include "Core/Locator/LocatorEntry.hpp"

namespace zova {

// Every service, store, presenter, router and coordinator gets its collaborators here, asking
// by interface (or by type, for the few without one) and never learning the concrete type:
//
//   std::shared_ptr<IDebugLogsService> debugLogsService = Locator::shared().resolve<IDebugLogsService>();
//
// The answers are a registry keyed by type. Each type that can be asked for declares its
// `LocatorEntry` beside itself; the composition root (Sources/CompositionRoot) registers, once at
// start-up, which concrete type answers each entry and with which lifetime. Libraries below it
// depend only on this header, never on the composition root, so the answers need no particular
// link order. A test registers the answers its code asks for.
//
// Asking for a type without a registered answer is a wiring fault and goes to the fatal-error
// handler with the entry's name. Safe from any thread: a shared instance is made once, by its
// first request; makers may themselves resolve other answers.
class Locator {
    // Only `shared()` makes a locator; the key lets it construct one in place.
    class ConstructionKey {
        friend class Locator;
        ConstructionKey() = default;
    };

public:
    static Locator& shared();

    explicit Locator(ConstructionKey) {}
    Locator(const Locator&) = delete;
    Locator& operator=(const Locator&) = delete;

    template <Locatable Service>
    std::shared_ptr<Service> resolve() const {
        return std::static_pointer_cast<Service>(answer(key<Service>(), LocatorEntry<Service>::name)->get());
    }

    // Registers `make` as the answer for `Service`. Registering again replaces the answer (and
    // forgets a shared instance already made), which tests use to put their own answer in place.
    template <Locatable Service, class Make>
    requires std::convertible_to<std::invoke_result_t<Make&>, std::shared_ptr<Service>>
    void registerAnswer(Lifetime lifetime, Make make) {
        store(key<Service>(),
              std::make_shared<Answer>(lifetime, [make = std::move(make)]() mutable -> std::shared_ptr<void> {
                  return std::shared_ptr<Service>(make());
              }));
    }
    template <Locatable Service, class Make>
    void registerFresh(Make make) {
        registerAnswer<Service>(Lifetime::fresh, std::move(make));
    }
    template <Locatable Service, class Make>
    void registerShared(Make make) {
        registerAnswer<Service>(Lifetime::shared, std::move(make));
    }

    template <Locatable Service>
    bool isRegistered() const {
        return find(key<Service>()) != nullptr;
    }

private:
    using Key = const void*;

    // One registered answer, its lifetime and (for a shared one) its instance once made.
    class Answer {
    public:
        Answer(Lifetime lifetime, std::function<std::shared_ptr<void>()> make);
        std::shared_ptr<void> get();
        // The same answer with no instance made yet.
        std::shared_ptr<Answer> remade() const;

    private:
        Lifetime lifetime_;
        std::function<std::shared_ptr<void>()> make_;
        std::once_flag made_;
        std::shared_ptr<void> instance_;
    };

    template <class Service>
    static Key key() {
        return &LocatorEntry<Service>::name;
    }

    // Forgets every shared instance made so far, keeping the answers: the next request makes
    // its own. Runs when the process state is forgotten (after each test of a program).
    void forgetInstances();

    std::shared_ptr<Answer> find(Key key) const;
    // The answer for `key`; the fatal-error handler, naming `name`, when there is none.
    std::shared_ptr<Answer> answer(Key key, std::string_view name) const;
    void store(Key key, std::shared_ptr<Answer> answer);

    mutable std::mutex mutex_;
    std::unordered_map<Key, std::shared_ptr<Answer>> answers_;
};

}  // namespace zova
