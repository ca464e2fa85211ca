#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "declarative/Binding.hpp"
#include "declarative/DynamicProperty.hpp"

namespace declarative {

// A value a view owns, kept by the runtime for the view's place in the tree: it survives new
// descriptions of the view and is dropped when the view leaves the tree. Setting a different
// value schedules one update of the view on the main run loop.
//
//   struct Counter {
//       State<int> count{0};
//       View body() const { return Button("Add", [count = count] { count.set(*count + 1); }); }
//   };
//
// A State is a handle: copies (such as a closure's capture, or `[*this]`) reach the same storage.
template <class T>
class State final : public DynamicProperty {
public:
    State() : State(T{}) {}
    State(T initial) : box_(std::make_shared<Box>(std::move(initial))) {}
    State(const State&) = default;
    State(State&&) noexcept = default;
    State& operator=(const State&) = default;
    State& operator=(State&&) noexcept = default;

    const T& get() const { return box_->value; }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }
    // Stores `value`; an equal value changes nothing.
    void set(T value) const {
        if constexpr (std::equality_comparable<T>) {
            if (box_->value == value) return;
        }
        box_->value = std::move(value);
        if (box_->onChange) box_->onChange();
    }
    // The platform's `$value`.
    Binding<T> binding() const {
        auto box = box_;
        return Binding<T>([box] { return box->value; },
                          [self = *this](T value) { self.set(std::move(value)); });
    }

    void bind(PropertyBinder& binder) override {
        auto& slot = binder.nextSlot();
        if (!slot) {
            // The first time at this place: storage of its own, starting from the initial value.
            auto fresh = std::make_shared<Box>(box_->value);
            fresh->onChange = binder.invalidator();
            slot = fresh;
        }
        box_ = std::static_pointer_cast<Box>(slot);
    }

private:
    struct Box {
        explicit Box(T v) : value(std::move(v)) {}
        T value;
        std::function<void()> onChange;
    };
    std::shared_ptr<Box> box_;
};

}  // namespace declarative
