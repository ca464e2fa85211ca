#pragma once

#include "media/KeyValueObservation.hpp"
#include "media/KeyValueObservingOptions.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace media {

// One observable property of a media object: the value and its key-value observers. Main
// thread only. Setting an equal value notifies nobody. Observers may invalidate themselves or
// others, or add new ones, from inside a handler; a new one hears only later changes.
template <class T>
class ObservedProperty {
public:
    using Handler = std::function<void(const KeyValueChange<T>&)>;

    explicit ObservedProperty(T value = T{}) : value_(std::move(value)) {}
    ObservedProperty(const ObservedProperty&) = delete;
    ObservedProperty& operator=(const ObservedProperty&) = delete;

    const T& value() const { return value_; }

    // True when the value changed (and observers were told).
    bool set(T value) {
        if (value == value_) return false;
        T old = std::exchange(value_, std::move(value));
        auto observers = observers_;  // a snapshot: handlers may add or remove observers
        for (const auto& observer : observers) {
            if (!observer->active) continue;
            KeyValueChange<T> change;
            if (observer->options.contains(KeyValueObservingOption::newValue)) change.newValue = value_;
            if (observer->options.contains(KeyValueObservingOption::oldValue)) change.oldValue = old;
            observer->handler(change);
        }
        return true;
    }

    [[nodiscard]] KeyValueObservation observe(KeyValueObservingOptions options, Handler handler) {
        auto observer = std::make_shared<Observer>(Observer{options, std::move(handler), true});
        observers_.push_back(observer);
        std::weak_ptr<Observer> weak = observer;
        std::weak_ptr<std::vector<std::shared_ptr<Observer>>*> guard = alive_;
        KeyValueObservation token([weak, guard, this] {
            auto observer = weak.lock();
            if (!observer) return;
            observer->active = false;
            if (guard.expired()) return;  // the property is gone
            std::erase(observers_, observer);
        });
        if (options.contains(KeyValueObservingOption::initial)) {
            KeyValueChange<T> change;
            change.newValue = value_;
            change.isInitial = true;
            observer->handler(change);
        }
        return token;
    }

private:
    struct Observer {
        KeyValueObservingOptions options;
        Handler handler;
        bool active;
    };

    T value_;
    std::vector<std::shared_ptr<Observer>> observers_;
    // Expires with the property, so a token that outlives it does not touch freed memory.
    std::shared_ptr<std::vector<std::shared_ptr<Observer>>*> alive_ =
        std::make_shared<std::vector<std::shared_ptr<Observer>>*>(&observers_);
};

}  // namespace media
