#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

namespace differencing {

namespace detail {

template <class T>
concept DeclaresContentEquality = requires(const T& receiver, const T& other) {
    { receiver.isContentEqual(other) } -> std::convertible_to<bool>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
inline constexpr bool isContentEquatable = DeclaresContentEquality<T> || std::equality_comparable<T>;
template <class T>
inline constexpr bool isContentEquatable<std::optional<T>> = isContentEquatable<T>;

}  // namespace detail

// Values that can say whether another value with the same identity has the same content:
// by their own `isContentEqual(other)`, by `==`, or, for an optional, by its wrapped values.
template <class T>
concept ContentEquatable = detail::isContentEquatable<T>;

// Asked of two values with equal identifiers; `false` makes the differencing report an update.
// Only the receiver's own rule decides (a receiver-side flag may make it unequal to anything).
template <ContentEquatable T>
constexpr bool contentEquals(const T& receiver, const T& other) {
    if constexpr (detail::IsOptional<T>::value) {
        if (!receiver.has_value() || !other.has_value()) return receiver.has_value() == other.has_value();
        return contentEquals(*receiver, *other);
    } else if constexpr (detail::DeclaresContentEquality<T>) {
        return static_cast<bool>(receiver.isContentEqual(other));
    } else {
        return static_cast<bool>(receiver == other);
    }
}

}  // namespace differencing
