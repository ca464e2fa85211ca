#include "Core/Drawing/HexColor.hpp"

#include <cctype>
#include <cstdint>
#include <string>

namespace zova {
namespace {

// Length in bytes of a white-space or line-break character at the start of `text`, or 0:
// ASCII blanks and breaks, and U+0085, U+00A0, U+2028 and U+2029.
std::size_t blankLength(std::string_view text) {
    if (text.empty()) return 0;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (text.starts_with("\xC2\x85") || text.starts_with("\xC2\xA0")) return 2;
    if (text.starts_with("\xE2\x80\xA8") || text.starts_with("\xE2\x80\xA9")) return 3;
    return 0;
}

std::size_t trailingBlankLength(std::string_view text) {
    if (text.empty()) return 0;
    const unsigned char c = static_cast<unsigned char>(text.back());
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (text.ends_with("\xC2\x85") || text.ends_with("\xC2\xA0")) return 2;
    if (text.ends_with("\xE2\x80\xA8") || text.ends_with("\xE2\x80\xA9")) return 3;
    return 0;
}

// User-perceived characters, counted as code points that are not combining marks.
std::size_t perceivedLength(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        std::uint32_t code = c;
        if (length > 1 && i + length <= text.size()) {
            code = c & (0xFF >> (length + 1));
            for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        const bool combining = (code >= 0x0300 && code <= 0x036F) || (code >= 0x1AB0 && code <= 0x1AFF) ||
                               (code >= 0x20D0 && code <= 0x20FF) || (code >= 0xFE20 && code <= 0xFE2F) ||
                               code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F);
        if (!combining) ++count;
        i += length;
    }
    return count;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The platform's hexadecimal scanner: an optional "0X", then digits up to the first
// non-digit; no digit read leaves 0.
std::uint64_t scanHex(std::string_view text) {
    if (text.starts_with("0X") && text.size() > 2 && hexValue(text[2]) >= 0) text.remove_prefix(2);
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hexValue(c);
        if (digit < 0) break;
        value = (value << 4) | std::uint64_t(digit);
    }
    return value;
}

}  // namespace

ui::UIColor colorWithHex(std::string_view hex) {
    while (std::size_t n = blankLength(hex)) hex.remove_prefix(n);
    while (std::size_t n = trailingBlankLength(hex)) hex.remove_suffix(n);
    std::string text(hex);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string_view digits = text;
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (perceivedLength(digits) != 6) return ui::UIColor::systemGray();
    const std::uint64_t value = scanHex(digits);
    return {double((value >> 16) & 0xFF) / 255.0, double((value >> 8) & 0xFF) / 255.0, double(value & 0xFF) / 255.0, 1};
}

}  // namespace zova
