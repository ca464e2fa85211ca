#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace declarative {

namespace detail {
struct HashableBoxBase {
    virtual ~HashableBoxBase() = default;
    virtual bool equals(const HashableBoxBase& other) const = 0;
    virtual std::size_t hash() const = 0;
};
}  // namespace detail

// A value of any equality-comparable, hashable type, as one type: explicit identities in
// `ForEach` and `.id(_)`, and values watched by `.onChange` and `.animation(_, value)`.
// Values of different types are never equal.
class AnyHashable {
public:
    AnyHashable() = default;
    template <class T>
    requires(!std::same_as<std::decay_t<T>, AnyHashable> && std::equality_comparable<std::decay_t<T>>)
        AnyHashable(T&& value)
        : box_(std::make_shared<Box<std::decay_t<T>>>(std::forward<T>(value))) {}

    bool hasValue() const { return box_ != nullptr; }
    // The value when it is a `T`, else nothing.
    template <class T>
    const T* as() const {
        auto* box = dynamic_cast<const Box<T>*>(box_.get());
        return box ? &box->value : nullptr;
    }
    std::size_t hashValue() const { return box_ ? box_->hash() : 0; }

    // A member, not a friend, so that comparing containers of ids never tries to convert.
    bool operator==(const AnyHashable& other) const {
        if (box_.get() == other.box_.get()) return true;
        if (!box_ || !other.box_) return false;
        return box_->equals(*other.box_);
    }

private:
    using BoxBase = detail::HashableBoxBase;
    template <class T>
    struct Box final : BoxBase {
        template <class U>
        explicit Box(U&& v) : value(std::forward<U>(v)) {}
        bool equals(const BoxBase& other) const override {
            auto* same = dynamic_cast<const Box*>(&other);
            return same != nullptr && same->value == value;
        }
        std::size_t hash() const override {
            if constexpr (requires { std::hash<T>{}(value); }) {
                return std::hash<T>{}(value) ^ std::type_index(typeid(T)).hash_code();
            } else {
                // Values without a hash all fall into one bucket: still correct, only slower.
                return std::type_index(typeid(T)).hash_code();
            }
        }
        T value;
    };
    std::shared_ptr<const BoxBase> box_;
};

}  // namespace declarative

template <>
struct std::hash<declarative::AnyHashable> {
    std::size_t operator()(const declarative::AnyHashable& value) const noexcept { return value.hashValue(); }
};
