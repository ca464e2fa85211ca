/*
 * Formats printf-style text from typed arguments, and first expands plural variables when a
 * localized format has them. readSpec splits one conversion out of the text, and both Formatter
 * and the expansion step rely on it, so they agree on where a conversion ends. Formatter copies
 * literal text, takes arguments in order or by number, converts them to the kind the conversion
 * asks for and leaves the printing to fmt. The expansion rewrites the format with numbered
 * conversions and hands the result to the same Formatter path.
 */
#include "foundation/StringFormat.hpp"
#include "foundation/UnicodeText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "IcuLocaleData.hpp"

namespace foundation {
namespace {

// Widths and precisions above this are cut, so a hostile format cannot ask for gigabytes.
constexpr int kMaximumWidth = 4096;

// One conversion of a format, as written.
struct Spec {
    // `end` is one past the last character read, even when no known conversion was found, so
    // callers can copy the text through or skip it.
    std::size_t begin = 0, end = 0;  // the text "%…" in the format
    std::optional<int> position;     // 1-based, from "%N$"
    std::string flags;
    std::string width;      // digits or "*"
    std::string precision;  // "." and digits, ".*" or empty
    std::string length;
    char conversion = 0;
    // When this is set, `conversion` stays 0, so callers must test both to tell a variable from
    // unknown text.
    std::string variable;  // "%#@name@": the plural variable

    bool isValid() const { return conversion != 0 || !variable.empty(); }
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the conversion that starts at `at` (a '%'); conversion 0 when it is not one we know.
Spec readSpec(std::string_view format, std::size_t at) {
    Spec spec;
    spec.begin = at;
    std::size_t i = at + 1;
    // Digits right after '%' may be a position or a width; only a '$' behind them decides. Without
    // it, `i` stays put and the digits are read again, as flags and width.
    std::size_t digits = i;
    while (digits < format.size() && isDigit(format[digits])) ++digits;
    if (digits > i && digits < format.size() && format[digits] == '$') {
        // Clamped to at least 1, since callers subtract 1 to get an index.
        spec.position =
            std::clamp(std::atoi(std::string(format.substr(i, digits - i)).c_str()), 1, 1'000'000);
        i = digits + 1;
    }
    // Must come before the flags, because '#' is also a flag. Without a closing '@' or with an
    // empty name, the text falls through and is read as an ordinary "%#@".
    if (format.compare(i, 2, "#@") == 0) {
        const auto close = format.find('@', i + 2);
        if (close != std::string_view::npos && close > i + 2) {
            spec.variable = std::string(format.substr(i + 2, close - i - 2));
            spec.end = close + 1;
            return spec;
        }
    }
    while (i < format.size() && std::string_view("-+ 0#'").find(format[i]) != std::string_view::npos)
        spec.flags += format[i++];
    if (i < format.size() && format[i] == '*') {
        spec.width = "*";
        ++i;
    } else {
        while (i < format.size() && isDigit(format[i])) spec.width += format[i++];
    }
    if (i < format.size() && format[i] == '.') {
        spec.precision = ".";
        ++i;
        if (i < format.size() && format[i] == '*') {
            spec.precision += '*';
            ++i;
        } else {
            while (i < format.size() && isDigit(format[i])) spec.precision += format[i++];
        }
    }
    // Two-letter lengths come before their one-letter prefixes; otherwise "hh" would match as "h"
    // and leave an 'h' where the conversion is expected.
    for (std::string_view length : {"hh", "ll", "h", "l", "q", "L", "z", "t", "j"}) {
        if (format.compare(i, length.size(), length) == 0) {
            spec.length = std::string(length);
            i += length.size();
            break;
        }
    }
    spec.end = i;
    if (i < format.size() &&
        std::string_view("diuoxXcCfFeEgGaAsS@%").find(format[i]) != std::string_view::npos) {
        spec.conversion = format[i];
        spec.end = i + 1;
    }
    return spec;
}

// Accepts trailing text, so "3.5kg" gives 3.5; nullopt means that the text does not start with a
// number.
std::optional<double> leadingNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return value;
}

// Never fails: reals are cut toward zero, text gives its leading integer, and text without one
// gives 0.
std::int64_t asInteger(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (auto integer = std::get_if<std::int64_t>(&value)) return *integer;
    double real = 0;
    if (auto number = std::get_if<double>(&value)) {
        real = *number;
    } else {
        const auto& text = std::get<std::string>(value);
        char* end = nullptr;
        const long long parsed = std::strtoll(text.c_str(), &end, 10);
        return end == text.c_str() ? 0 : parsed;
    }
    if (std::isnan(real)) return 0;
    // Casting a double outside the 64-bit range is undefined, so NaN and both ends are handled
    // before the cast. The bound is 2^63, the first double too large for int64.
    if (real >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (real <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(real);
}

// Counterpart of asInteger for real conversions and plural counts; text without a leading number
// counts as 0.
double asReal(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (auto integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    if (auto real = std::get_if<double>(&value)) return *real;
    return leadingNumber(std::get<std::string>(value)).value_or(0);
}

std::string asText(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (auto integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    if (auto real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return std::get<std::string>(value);
}

// Formats one string. It views the caller's arguments without owning them, and next_ carries on
// from one conversion to the next, so an instance serves a single run.
class Formatter {
public:
    // Without a locale the decimal separator is a plain point.
    Formatter(std::span<const FormatArgument> arguments, const Locale* locale)
        : arguments_(arguments),
          separator_(locale ? storage::icuDecimalSeparator(locale->identifier()) : ".") {}

    std::string run(std::string_view format) {
        std::string out;
        std::size_t i = 0;
        while (i < format.size()) {
            const auto percent = format.find('%', i);
            if (percent == std::string_view::npos) {
                out.append(format.substr(i));
                break;
            }
            out.append(format.substr(i, percent - i));
            Spec spec = readSpec(format, percent);
            if (spec.conversion == '%') {
                out += '%';
            } else if (spec.conversion == 0 || !spec.variable.empty()) {
                // Plural variables and unknown conversions are copied through as written, so a
                // stray '%' stays visible in the result.
                out.append(format.substr(percent, std::max(spec.end, percent + 1) - percent));
            } else {
                render(spec, out);
            }
            // Moves at least past the '%', which guarantees that the loop ends.
            i = std::max(spec.end, percent + 1);
        }
        return out;
    }

private:
    const FormatArgument* take(const std::optional<int>& position) {
        // A numbered conversion leaves next_ alone, so "%2$d %d" prints the second argument and
        // then the first. An index past the end gives null.
        std::size_t index = position ? static_cast<std::size_t>(*position - 1) : next_++;
        return index < arguments_.size() ? &arguments_[index] : nullptr;
    }

    // "*" takes its value from the arguments, as printf does.
    std::string resolveStar(const std::string& text, const char* prefix) {
        if (text.find('*') == std::string::npos) return text;
        // Takes the next unnumbered argument, so calling this moves the sequence on.
        const FormatArgument* argument = take(std::nullopt);
        const std::int64_t value = argument ? asInteger(*argument) : 0;
        // Keeps the value within 0 to kMaximumWidth; a missing argument counts as 0. The prefix
        // puts the '.' back in front of a precision.
        return fmt::format("{}{}", prefix, std::clamp<std::int64_t>(value, 0, kMaximumWidth));
    }

    // An empty text stays empty, since no width is different from width 0; "5000" becomes "4096".
    static std::string clampDigits(const std::string& digits) {
        if (digits.empty()) return digits;
        return std::to_string(std::min<long>(std::atol(digits.c_str()), kMaximumWidth));
    }

    void render(const Spec& spec, std::string& out) {
        std::string flags = spec.flags;
        std::erase(flags, '\'');  // grouping is not applied
        // The order of takes matters: width, then precision, then the value. For "%*.*f" the
        // arguments are read in just that sequence.
        const std::string width = clampDigits(resolveStar(spec.width, ""));
        std::string precision = spec.precision;
        if (precision == ".*") {
            precision = resolveStar(precision, ".");
        } else if (precision.size() > 1) {
            precision = "." + clampDigits(precision.substr(1));
        }
        const FormatArgument* argument = take(spec.position);
        if (argument == nullptr) return;  // a missing argument prints nothing
        const std::string head = "%" + flags + width + precision;
        try {
            switch (spec.conversion) {
                case 'd':
                case 'i':
                    // The length letters are left out of the format given to fmt; their effect
                    // comes from narrowing the value beforehand.
                    out += fmt::sprintf(head + "d", narrowSigned(asInteger(*argument), spec.length));
                    break;
                case 'u':
                case 'o':
                case 'x':
                case 'X':
                    out += fmt::sprintf(head + spec.conversion,
                                        narrowUnsigned(asInteger(*argument), spec.length));
                    break;
                case 'c':
                case 'C': {
                    std::string character;
                    // The number is taken as a Unicode scalar and printed as a string, because one
                    // character may need several bytes.
                    appendScalar(character, static_cast<char32_t>(asInteger(*argument)));
                    out += fmt::sprintf("%" + flags + width + "s", character);
                    break;
                }
                case 's':
                case 'S':
                case '@':
                    out += fmt::sprintf(head + "s", asText(*argument));
                    break;
                default:
                    // Only real conversions get the locale's separator, so a '.' inside text
                    // arguments stays untouched.
                    out += localized(fmt::sprintf(head + spec.conversion, asReal(*argument)));
                    break;
            }
        } catch (const std::exception&) {
            // fmt throws on a specification that it does not accept; the argument is then shown
            // plainly, without width or flags.
            out += asText(*argument);
        }
    }

    // Wraps to the size named by "hh" or "h", so 300 with "%hhd" prints 44. Other lengths, and
    // none, keep all 64 bits.
    static std::int64_t narrowSigned(std::int64_t value, const std::string& length) {
        if (length == "hh") return static_cast<signed char>(value);
        if (length == "h") return static_cast<short>(value);
        return value;
    }

    static std::uint64_t narrowUnsigned(std::int64_t value, const std::string& length) {
        if (length == "hh") return static_cast<unsigned char>(value);
        if (length == "h") return static_cast<unsigned short>(value);
        // Without a length, -1 prints as ffffffff under "%x"; with "l" or another wide length it
        // prints sixteen f's.
        if (length.empty()) return static_cast<std::uint32_t>(value);  // as a 32-bit unsigned
        return static_cast<std::uint64_t>(value);
    }

    std::string localized(std::string number) const {
        if (separator_ == ".") return number;
        // Replaces the first point by a separator that may be longer than one byte.
        if (auto dot = number.find('.'); dot != std::string::npos) number.replace(dot, 1, separator_);
        return number;
    }

    std::span<const FormatArgument> arguments_;
    std::string separator_;
    std::size_t next_ = 0;
};

// Gives every unnumbered conversion of `text` the number `position` ("%d" → "%3$d").
std::string numbered(std::string_view text, int position) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto percent = text.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, percent - i));
        Spec spec = readSpec(text, percent);
        const std::size_t end = std::max(spec.end, percent + 1);
        // Conversions that already have a number, use '*' or are "%%" are copied unchanged, and so
        // is unknown text.
        if (spec.conversion != 0 && spec.conversion != '%' && !spec.position && spec.width != "*" &&
            spec.precision != ".*") {
            out += fmt::format("%{}$", position);
            out.append(text.substr(percent + 1, end - percent - 1));
        } else {
            out.append(text.substr(percent, end - percent));
        }
        i = end;
    }
    return out;
}

// Picks the form for `count` through a chain of fallbacks and returns an empty text when there are
// no forms at all.
std::string chooseForm(const PluralVariants& variants, std::string_view language, double count) {
    auto form = [&](std::string_view category) -> const std::string* {
        auto found = variants.forms.find(category);
        return found == variants.forms.end() ? nullptr : &found->second;
    };
    // An explicit "zero" form wins for 0 even in languages such as English, whose plural rules put
    // 0 under "other".
    if (count == 0) {
        if (const auto* zero = form("zero")) return *zero;
    }
    if (const auto* chosen = form(storage::icuPluralCategory(language.empty() ? "en" : language, count)))
        return *chosen;
    if (const auto* other = form("other")) return *other;
    return variants.forms.empty() ? std::string() : variants.forms.begin()->second;
}

}  // namespace

std::string formatStringWithArguments(std::string_view format, std::span<const FormatArgument> arguments,
                                      const Locale* locale) {
    return Formatter(arguments, locale).run(format);
}

std::string pluralCategory(std::string_view language, double count) {
    return storage::icuPluralCategory(language, count);
}

// With "%#@files@ in %@", the arguments 3 and "Docs", and an English "other" form "%d files", the
// expanded format is "%1$d files in %2$@" and the result "3 files in Docs".
std::string localizedStringWithArguments(const LocalizedFormat& format,
                                         std::span<const FormatArgument> arguments, const Locale* locale) {
    // No locale means the current one here, whereas formatStringWithArguments falls back to a
    // plain point.
    const Locale current = locale ? *locale : Locale::current();
    if (format.variables.empty()) return formatStringWithArguments(format.format, arguments, &current);
    // Number every conversion by the argument it takes, put each variable's chosen form in
    // place (numbered to its own argument), then format once with all arguments.
    std::string expanded;
    std::string_view text = format.format;
    // Counts from 1, like the positions in the format. Conversions outside the variables need
    // numbers too, since Formatter's own sequence does not move past numbered ones.
    int next = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto percent = text.find('%', i);
        if (percent == std::string_view::npos) {
            expanded.append(text.substr(i));
            break;
        }
        expanded.append(text.substr(i, percent - i));
        Spec spec = readSpec(text, percent);
        const std::size_t end = std::max(spec.end, percent + 1);
        if (!spec.variable.empty()) {
            const int position = spec.position.value_or(next++);
            const auto index = static_cast<std::size_t>(position - 1);
            auto variable = format.variables.find(spec.variable);
            // An unknown variable or a missing argument leaves the placeholder in place, and
            // Formatter later prints it as written.
            if (variable == format.variables.end() || index >= arguments.size()) {
                expanded.append(text.substr(percent, end - percent));
            } else {
                // Conversions inside the chosen form take the same argument that decided the
                // plural.
                expanded += numbered(chooseForm(variable->second, format.language, asReal(arguments[index])),
                                     position);
            }
        } else if (spec.conversion != 0 && spec.conversion != '%') {
            const int position = spec.position.value_or(next++);
            expanded += numbered(text.substr(percent, end - percent), position);
        } else {
            expanded.append(text.substr(percent, end - percent));
        }
        i = end;
    }
    return formatStringWithArguments(expanded, arguments, &current);
}

}  // namespace foundation
