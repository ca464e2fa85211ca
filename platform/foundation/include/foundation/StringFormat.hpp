#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/Locale.hpp"
#include "foundation/LocalizedFormat.hpp"

namespace foundation {

// One argument of a printf-style format: an integer, a real or a text.
class FormatArgument {
public:
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArgument(T value)
        : value_(static_cast<std::int64_t>(value)) {}
    FormatArgument(bool value) : value_(static_cast<std::int64_t>(value)) {}
    template <class T>
    requires std::is_floating_point_v<T> FormatArgument(T value) : value_(static_cast<double>(value)) {}
    FormatArgument(std::string value) : value_(std::move(value)) {}
    FormatArgument(std::string_view value) : value_(std::string(value)) {}
    FormatArgument(const char* value) : value_(std::string(value ? value : "")) {}

    const std::variant<std::int64_t, double, std::string>& value() const { return value_; }

private:
    std::variant<std::int64_t, double, std::string> value_;
};

// `String(format:)`: printf conversions with the platform's additions. Supported: flags
// "-+ 0#'", width, precision, positions ("%2$@"), length modifiers (h hh l ll q z t j L),
// conversions d i u o x X c f F e E g G a A s @ and "%%". `%@` and `%s` print a text (or an
// integer or real as its plain decimal form). An argument of another kind is converted (a
// real for "%d" is truncated, a number text for "%d" is read); a missing argument prints
// nothing; an unknown conversion is copied as written. Never fails.
// With a locale, reals use its decimal separator (as `String(format:locale:)`).
std::string formatStringWithArguments(std::string_view format, std::span<const FormatArgument> arguments,
                                      const Locale* locale = nullptr);

template <class... Args>
std::string formatString(std::string_view format, Args&&... arguments) {
    const std::vector<FormatArgument> list{FormatArgument(std::forward<Args>(arguments))...};
    return formatStringWithArguments(format, list);
}

template <class... Args>
std::string formatString(const Locale& locale, std::string_view format, Args&&... arguments) {
    const std::vector<FormatArgument> list{FormatArgument(std::forward<Args>(arguments))...};
    return formatStringWithArguments(format, list, &locale);
}

// The plural category ("zero", "one", "two", "few", "many" or "other") of `count` in
// `language` ("ru", "pt-BR"), by the language's plural rules; "other" when none are known.
std::string pluralCategory(std::string_view language, double count);

// `String.localizedStringWithFormat`: picks the plural forms of `format` for the arguments,
// then formats with `locale` (the current locale when none is given).
std::string localizedStringWithArguments(const LocalizedFormat& format,
                                         std::span<const FormatArgument> arguments,
                                         const Locale* locale = nullptr);

template <class... Args>
std::string localizedStringWithFormat(const LocalizedFormat& format, Args&&... arguments) {
    const std::vector<FormatArgument> list{FormatArgument(std::forward<Args>(arguments))...};
    return localizedStringWithArguments(format, list);
}

template <class... Args>
std::string localizedStringWithFormat(const Locale& locale, const LocalizedFormat& format,
                                      Args&&... arguments) {
    const std::vector<FormatArgument> list{FormatArgument(std::forward<Args>(arguments))...};
    return localizedStringWithArguments(format, list, &locale);
}

}  // namespace foundation
