#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace differencing {

// A type usable as a hash-table key: `std::hash` is defined for it and agrees with `==`.
template <class T>
concept Hashable = std::equality_comparable<T> && requires(const T& value) {
    { std::hash<T>{}(value) } -> std::convertible_to<std::size_t>;
};

namespace detail {

template <class T>
concept DeclaresIdentifierFunction = requires(const T& value) {
    value.differenceIdentifier();
};

// A data member named `differenceIdentifier` (naming a member function without calling it is
// ill-formed, so this only matches fields).
template <class T>
concept DeclaresIdentifierField = !DeclaresIdentifierFunction<T> && requires(const T& value) {
    value.differenceIdentifier;
};

}  // namespace detail

// The identity of a value across two versions of a list. A type declares it with a member
// function or a field named `differenceIdentifier`; a hashable value that declares none is
// identified by itself. Returns a reference whenever the identifier is stored, so callers
// never copy it.
template <class T>
constexpr decltype(auto) differenceIdentifierOf(const T& value) {
    if constexpr (detail::DeclaresIdentifierFunction<T>) {
        return value.differenceIdentifier();
    } else if constexpr (detail::DeclaresIdentifierField<T>) {
        return (value.differenceIdentifier);
    } else {
        return (value);
    }
}

namespace detail {

template <class T>
concept HasDifferenceIdentifier = requires(const T& value) {
    differenceIdentifierOf(value);
};

}  // namespace detail

template <detail::HasDifferenceIdentifier T>
using DifferenceIdentifier = std::remove_cvref_t<decltype(differenceIdentifierOf(std::declval<const T&>()))>;

// Values that have a hashable identity across two versions of a list.
template <class T>
concept ContentIdentifiable = detail::HasDifferenceIdentifier<T> && Hashable<DifferenceIdentifier<T>>;

}  // namespace differencing
