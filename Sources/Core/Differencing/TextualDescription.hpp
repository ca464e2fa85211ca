#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <ostream>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace differencing {

namespace detail {

template <class T>
concept DeclaresDescription = requires(const T& value) {
    { value.description() } -> std::convertible_to<std::string>;
};
template <class T>
concept DeclaresDebugDescription = requires(const T& value) {
    { value.debugDescription() } -> std::convertible_to<std::string>;
};
template <class T>
concept StringLike = std::convertible_to<const T&, std::string_view>;
template <class T>
concept Streamable = requires(std::ostream& stream, const T& value) {
    stream << value;
};

template <class T>
struct IsOptionalValue : std::false_type {};
template <class T>
struct IsOptionalValue<std::optional<T>> : std::true_type {};

// `text` in double quotes, with quotes, backslashes and control characters escaped.
std::string quoted(std::string_view text);

}  // namespace detail

template <class T>
std::string reflectingDescription(const T& value);

// The text a value shows when it is interpolated into a message: its own `description()` or
// `debugDescription()`, a string as it is, a number in decimal, a list as "[a, b]" of its
// elements' reflecting texts, an optional as "Optional(x)" or "nil".
template <class T>
std::string textualDescription(const T& value) {
    if constexpr (detail::DeclaresDescription<T>) {
        return std::string(value.description());
    } else if constexpr (detail::DeclaresDebugDescription<T>) {
        return std::string(value.debugDescription());
    } else if constexpr (detail::StringLike<T>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_enum_v<T>) {
        return textualDescription(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (detail::IsOptionalValue<T>::value) {
        return value ? "Optional(" + reflectingDescription(*value) + ")" : "nil";
    } else if constexpr (std::ranges::input_range<const T&>) {
        std::string text = "[";
        bool first = true;
        for (const auto& element : value) {
            if (!first) text += ", ";
            first = false;
            text += reflectingDescription(element);
        }
        return text + "]";
    } else if constexpr (detail::Streamable<T>) {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    } else {
        return "<value>";
    }
}

// The text a value shows in debug output: its own `debugDescription()`, a string in quotes,
// otherwise its textual description.
template <class T>
std::string reflectingDescription(const T& value) {
    if constexpr (detail::DeclaresDebugDescription<T>) {
        return std::string(value.debugDescription());
    } else if constexpr (detail::StringLike<T>) {
        return detail::quoted(std::string_view(value));
    } else {
        return textualDescription(value);
    }
}

}  // namespace differencing
