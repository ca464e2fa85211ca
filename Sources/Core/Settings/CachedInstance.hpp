#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "Core/Settings/CachedRegistry.hpp"
#include "Core/Settings/PlistManager.hpp"
#include "foundation/DispatchQueue.hpp"
#include "reactive/AnyPublisher.hpp"
#include "reactive/CancellableSet.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// The in-memory value of one cached key and its observers; exactly one per key in the process.
// The value starts as the stored one (or the default) and every later value is persisted on
// the main queue, in order, after the setter has returned.
template <class Value>
class CachedInstance : public std::enable_shared_from_this<CachedInstance<Value>> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    // The instance for `key`, made when the registry holds none of this value type; a new one
    // replaces an instance of another value type under the same key. Safe from any thread:
    // two callers asking at once get the same instance.
    static std::shared_ptr<CachedInstance> instance(const std::string& key, const Value& defaultValue) {
        // The common case, an instance that exists, only reads the registry.
        if (auto existing =
                cachedRegistry().read([&](const CachedRegistryMap& map) { return find(map, key); })) {
            return existing;
        }
        return cachedRegistry().mutate([&](CachedRegistryMap& map) {
            if (auto existing = find(map, key)) return existing;
            auto made = std::make_shared<CachedInstance>(
                Passkey{}, key, PlistManager::load<Value>(key).value_or(defaultValue));
            made->startPersisting();
            map.insert_or_assign(key, CachedRegistryEntry{std::type_index(typeid(CachedInstance)), made});
            return made;
        });
    }

    CachedInstance(Passkey, std::string key, Value initial)
        : key_(std::move(key)), subject_(std::move(initial)) {}
    CachedInstance(const CachedInstance&) = delete;
    CachedInstance& operator=(const CachedInstance&) = delete;

    const std::string& key() const { return key_; }
    Value value() const { return subject_.value(); }
    void send(Value value) { subject_.send(std::move(value)); }
    reactive::AnyPublisher<Value> publisher() const { return subject_.eraseToAnyPublisher(); }
    const reactive::CurrentValueSubject<Value>& subject() const { return subject_; }

private:
    static std::shared_ptr<CachedInstance> find(const CachedRegistryMap& map, const std::string& key) {
        const auto found = map.find(key);
        if (found == map.end() || found->second.type != std::type_index(typeid(CachedInstance)))
            return nullptr;
        return std::static_pointer_cast<CachedInstance>(found->second.instance);
    }

    void startPersisting() {
        subject_.receive(foundation::DispatchQueue::main())
            .sink([weakSelf = this->weak_from_this()](const Value& value) {
                const auto self = weakSelf.lock();
                if (!self) return;
                // The first delivery is the value the instance started with: nothing to save.
                if (!self->didInit_) {
                    self->didInit_ = true;
                    return;
                }
                PlistManager::save(value, self->key_);
            })
            .store(cancelables_);
    }

    std::string key_;
    reactive::CurrentValueSubject<Value> subject_;
    bool didInit_ = false;  // touched on the main queue only
    reactive::CancellableSet cancelables_;
};

}  // namespace zova
