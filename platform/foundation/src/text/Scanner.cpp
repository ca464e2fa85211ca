/*
 * Reads numbers, fixed strings and runs of characters from a text, left to right. A scan starts at
 * skipped(), the offset after any characters to be skipped, and writes position_ only when it
 * succeeds. A failed scan therefore leaves the position untouched, before the skipped characters,
 * and the caller can try another kind. Positions are byte offsets, while character sets are tested
 * one Unicode scalar at a time.
 */
#include "foundation/Scanner.hpp"

#include <charconv>
#include <limits>

#include "foundation/UnicodeText.hpp"

namespace foundation {

namespace {

// Returns -1 for a non-digit, which the callers use as their stop test.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The offset after the scalars from `offset` on that are (or are not) in `set`.
std::size_t spanOf(std::string_view text, std::size_t offset, const CharacterSet& set, bool inSet) {
    while (offset < text.size()) {
        // Steps over one whole scalar, so a multi-byte character is never cut in two.
        const std::size_t next = offset + scalarOffset(text.substr(offset), 1);
        const auto scalars = unicodeScalars(text.substr(offset, next - offset));
        if (scalars.empty() || set.contains(scalars.front()) != inSet) break;
        offset = next;
    }
    return offset;
}

}  // namespace

std::size_t Scanner::skipped() const { return spanOf(text_, position_, charactersToBeSkipped, true); }

// Skippable characters left at the tail do not count as remaining text.
bool Scanner::isAtEnd() const { return skipped() >= text_.size(); }

std::optional<std::uint64_t> Scanner::scanHexInt64() {
    std::size_t at = skipped();
    // The prefix is dropped only if a hex digit follows. "0x1F" gives 31, while "0xg" scans just
    // the "0" and stops before the "x".
    if (at + 1 < text_.size() && text_[at] == '0' && (text_[at + 1] == 'x' || text_[at + 1] == 'X') &&
        at + 2 < text_.size() && hexDigit(text_[at + 2]) >= 0) {
        at += 2;
    }
    const std::size_t start = at;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; at < text_.size() && hexDigit(text_[at]) >= 0; ++at) {
        // Tested before the shift: a value above max >> 4 has bits that the shift would push out.
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) overflow = true;
        value = (value << 4) | static_cast<std::uint64_t>(hexDigit(text_[at]));
    }
    if (at == start) return std::nullopt;
    position_ = at;
    // Overflow saturates at the maximum, and the whole run of digits has still been consumed.
    return overflow ? std::numeric_limits<std::uint64_t>::max() : value;
}

std::optional<std::int64_t> Scanner::scanInt64() {
    std::size_t at = skipped();
    const std::size_t start = at;
    if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) ++at;
    const std::size_t digits = at;
    while (at < text_.size() && isDigit(text_[at])) ++at;
    // A sign without digits is no number, and the sign stays unread.
    if (at == digits) return std::nullopt;
    std::int64_t value = 0;
    // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    const char* first = text_.data() + (text_[start] == '+' ? start + 1 : start);
    const auto [end, error] = std::from_chars(first, text_.data() + at, value);
    (void)end;
    // On overflow from_chars leaves value unchanged at 0, so the limit matching the sign is put
    // in: twenty nines after a minus give the int64 minimum.
    if (error == std::errc::result_out_of_range) {
        value = text_[start] == '-' ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
    }
    position_ = at;
    return value;
}

std::optional<double> Scanner::scanDouble() {
    const std::size_t at = skipped();
    if (at >= text_.size()) return std::nullopt;
    const char* first = text_.data() + at + (text_[at] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] =
        std::from_chars(first, text_.data() + text_.size(), value, std::chars_format::general);
    if (error == std::errc::invalid_argument) return std::nullopt;
    // Words such as "inf" and "nan" are not numbers here.
    if (end == first || !(isDigit(*first) || *first == '-' || *first == '.')) return std::nullopt;
    // The number may end before the text does: "3.5kg" gives 3.5 and leaves "kg" to scan.
    position_ = static_cast<std::size_t>(end - text_.data());
    return value;
}

bool Scanner::scanString(std::string_view expected) {
    const std::size_t at = skipped();
    // The comparison is byte for byte. An empty expected string is refused, since it would succeed
    // without moving on.
    if (expected.empty() || std::string_view(text_).substr(at, expected.size()) != expected) return false;
    position_ = at + expected.size();
    return true;
}

std::optional<std::string> Scanner::scanUpToString(std::string_view stop) {
    const std::size_t at = skipped();
    if (at >= text_.size()) return std::nullopt;
    // When stop is empty or not found, the rest of the text is taken. A found stop is left unread
    // for the next scan.
    const std::size_t found = stop.empty() ? std::string::npos : text_.find(stop, at);
    const std::size_t end = found == std::string::npos ? text_.size() : found;
    if (end == at) return std::nullopt;
    position_ = end;
    return text_.substr(at, end - at);
}

// Skipping comes first, so leading characters that are both skippable and in the set are missing
// from the result.
std::optional<std::string> Scanner::scanCharacters(const CharacterSet& set) {
    const std::size_t at = skipped();
    const std::size_t end = spanOf(text_, at, set, true);
    if (end == at) return std::nullopt;
    position_ = end;
    return text_.substr(at, end - at);
}

// Stops before the first scalar in the set; nothing is returned when that scalar comes straight
// after the skipped ones.
std::optional<std::string> Scanner::scanUpToCharacters(const CharacterSet& set) {
    const std::size_t at = skipped();
    const std::size_t end = spanOf(text_, at, set, false);
    if (end == at) return std::nullopt;
    position_ = end;
    return text_.substr(at, end - at);
}

}  // namespace foundation
