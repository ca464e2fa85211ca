#pragma once

#include <functional>
#include <memory>

#include "declarative/Binding.hpp"
#include "declarative/DynamicProperty.hpp"
#include "reactive/AnyCancellable.hpp"
#include "reactive/ObservableObject.hpp"
#include "reactive/ObservationTracked.hpp"
#include "reactive/Published.hpp"

namespace declarative {

namespace detail {
// Subscribes the view's update to an object's `objectWillChange`, once per object and place.
void observeObject(PropertyBinder& binder, const std::shared_ptr<reactive::ObservableObject>& object);
}  // namespace detail

// A model the view does not own: each `objectWillChange` of it schedules an update of the view.
template <class T>
class ObservedObject final : public DynamicProperty {
public:
    explicit ObservedObject(std::shared_ptr<T> object) : object_(std::move(object)) {}
    T& operator*() const { return *object_; }
    T* operator->() const { return object_.get(); }
    const std::shared_ptr<T>& object() const { return object_; }
    void bind(PropertyBinder& binder) override { detail::observeObject(binder, object_); }

private:
    std::shared_ptr<T> object_;
};

// A model the view owns: made once, the first time the view is at its place, kept while the
// view stays there; its changes update the view.
template <class T>
class StateObject final : public DynamicProperty {
public:
    explicit StateObject(std::function<std::shared_ptr<T>()> make) : make_(std::move(make)) {}
    T& operator*() const { return *object_; }
    T* operator->() const { return object_.get(); }
    const std::shared_ptr<T>& object() const { return object_; }
    void bind(PropertyBinder& binder) override {
        auto& slot = binder.nextSlot();
        if (!slot) slot = make_();
        object_ = std::static_pointer_cast<T>(slot);
        if constexpr (std::is_base_of_v<reactive::ObservableObject, T>)
            detail::observeObject(binder, object_);
    }

private:
    std::function<std::shared_ptr<T>()> make_;
    std::shared_ptr<T> object_;
};

// Bindings into an observable model's properties (the platform's `@Bindable`): reads go
// through the model's registrar, so the view also updates when they change elsewhere.
template <class T>
class Bindable {
public:
    explicit Bindable(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class Value>
    Binding<Value> operator()(reactive::ObservationTracked<Value> T::*member) const {
        auto object = object_;
        return Binding<Value>([object, member] { return ((*object).*member).get(); },
                              [object, member](Value value) { ((*object).*member).set(std::move(value)); });
    }
    template <class Value>
    Binding<Value> operator()(reactive::Published<Value> T::*member) const {
        auto object = object_;
        return Binding<Value>([object, member] { return ((*object).*member).get(); },
                              [object, member](Value value) { ((*object).*member).set(std::move(value)); });
    }
    // Through a getter and a setter of the model.
    template <class Value>
    Binding<Value> operator()(Value (T::*getter)() const, void (T::*setter)(Value)) const {
        auto object = object_;
        return Binding<Value>([object, getter] { return ((*object).*getter)(); },
                              [object, setter](Value value) { ((*object).*setter)(std::move(value)); });
    }
    T* operator->() const { return object_.get(); }

private:
    std::shared_ptr<T> object_;
};

}  // namespace declarative
