#pragma once

#include <type_traits>

namespace ui {

// Bit operators for the platform's option sets, written as scoped enums. An enum opts in by
// specialising `IsOptionSet`; `contains` reads like the platform's option-set membership test.
template <typename E>
struct IsOptionSet : std::false_type {};

template <typename E>
concept OptionSetEnum = std::is_enum_v<E> && IsOptionSet<E>::value;

template <OptionSetEnum E>
constexpr E operator|(E lhs, E rhs) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(lhs) | static_cast<U>(rhs));
}

template <OptionSetEnum E>
constexpr E operator&(E lhs, E rhs) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(lhs) & static_cast<U>(rhs));
}

template <OptionSetEnum E>
constexpr E operator~(E value) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(~static_cast<U>(value));
}

template <OptionSetEnum E>
constexpr E& operator|=(E& lhs, E rhs) {
    return lhs = lhs | rhs;
}

template <OptionSetEnum E>
constexpr E& operator&=(E& lhs, E rhs) {
    return lhs = lhs & rhs;
}

// True when every option of `options` is in `set`.
template <OptionSetEnum E>
constexpr bool contains(E set, E options) {
    return (set & options) == options;
}

}  // namespace ui
