#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "declarative/Animation.hpp"

namespace declarative {

// Read and write access to a value stored elsewhere (a State, an observable model's property):
// controls take one and write the user's changes through it. Copies share the access.
template <class T>
class Binding {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Binding(Getter get, Setter set)
        : access_(std::make_shared<const Access>(Access{std::move(get), std::move(set)})) {}
    // A binding to a value that never changes (writes are ignored).
    static Binding constant(T value) {
        return Binding([value] { return value; }, [](T) {});
    }

    T get() const { return access_->get(); }
    T operator*() const { return get(); }
    void set(T value) const { access_->set(std::move(value)); }

    // A binding to one member of the value.
    template <class M, class U = T>
    Binding<M> member(M U::*field) const {
        auto self = *this;
        return Binding<M>([self, field] { return self.get().*field; },
                          [self, field](M value) {
                              U whole = self.get();
                              whole.*field = std::move(value);
                              self.set(std::move(whole));
                          });
    }
    // The same binding, whose writes animate the update they cause.
    Binding animation(std::optional<Animation> animation = Animation::defaultAnimation()) const {
        auto self = *this;
        return Binding(
            [self] { return self.get(); },
            [self, animation](T value) { withAnimation(animation, [&] { self.set(std::move(value)); }); });
    }

private:
    struct Access {
        Getter get;
        Setter set;
    };
    std::shared_ptr<const Access> access_;
};

}  // namespace declarative
