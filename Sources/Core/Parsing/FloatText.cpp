#include "Core/Parsing/FloatText.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace zova {

std::string shortestDecimalText(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Very small and very large magnitudes print in exponent form, the rest as a decimal
    // that always shows its point.
    const float magnitude = std::fabs(value);
    const bool exponential = magnitude != 0 && (magnitude < 1e-4f || magnitude >= 16777216.0f);
    std::array<char, 64> buffer{};
    const auto format = exponential ? std::chars_format::scientific : std::chars_format::fixed;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    std::string text(buffer.data(), result.ptr);
    if (!exponential && text.find('.') == std::string::npos) text += ".0";
    return text;
}

}  // namespace zova
