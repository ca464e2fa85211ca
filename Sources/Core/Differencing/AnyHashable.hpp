#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "Core/Differencing/ContentIdentifiable.hpp"
#include "Core/Differencing/TextualDescription.hpp"

namespace differencing {

// Any hashable value behind one type. Two values are equal only when they hold the same type
// and that type's `==` says so; the hash is the wrapped value's own, so equal values hash alike.
class AnyHashable {
public:
    template <class T>
    requires(Hashable<std::decay_t<T>> &&
             !std::same_as<std::decay_t<T>, AnyHashable>) explicit AnyHashable(T&& value)
        : box_(std::make_shared<const Box<std::decay_t<T>>>(std::forward<T>(value))) {}

    std::size_t hashValue() const { return box_->hashValue(); }
    const std::type_info& type() const { return box_->type(); }
    // The wrapped value when it is a `T`, otherwise null.
    template <class T>
    const T* get() const {
        const auto* box = dynamic_cast<const Box<T>*>(box_.get());
        return box ? &box->value : nullptr;
    }
    std::string description() const { return box_->description(); }

    friend bool operator==(const AnyHashable& lhs, const AnyHashable& rhs) {
        return lhs.box_ == rhs.box_ || lhs.box_->equals(*rhs.box_);
    }

private:
    struct BoxBase {
        virtual ~BoxBase() = default;
        virtual std::size_t hashValue() const = 0;
        virtual const std::type_info& type() const = 0;
        virtual bool equals(const BoxBase& other) const = 0;
        virtual std::string description() const = 0;
    };
    template <class T>
    struct Box final : BoxBase {
        template <class U>
        explicit Box(U&& wrapped) : value(std::forward<U>(wrapped)) {}
        std::size_t hashValue() const override { return std::hash<T>{}(value); }
        const std::type_info& type() const override { return typeid(T); }
        bool equals(const BoxBase& other) const override {
            const auto* typed = dynamic_cast<const Box*>(&other);
            return typed != nullptr && value == typed->value;
        }
        std::string description() const override { return textualDescription(value); }
        T value;
    };

    std::shared_ptr<const BoxBase> box_;
};

}  // namespace differencing

template <>
struct std::hash<differencing::AnyHashable> {
    std::size_t operator()(const differencing::AnyHashable& value) const noexcept {
        return value.hashValue();
    }
};
