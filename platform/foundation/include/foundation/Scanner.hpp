#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/CharacterSet.hpp"

namespace foundation {

// Reads values one after another from the front of a UTF-8 text, as the platform's scanner:
// each read first skips `charactersToBeSkipped` (white space and line breaks by default) and
// moves on only when it succeeds.
class Scanner {
public:
    explicit Scanner(std::string text) : text_(std::move(text)) {}

    CharacterSet charactersToBeSkipped = CharacterSet::whitespacesAndNewlines();

    bool isAtEnd() const;
    std::size_t currentIndex() const { return position_; }  // a byte offset
    void setCurrentIndex(std::size_t index) { position_ = std::min(index, text_.size()); }
    std::string_view string() const { return text_; }

    // Hexadecimal digits with an optional "0x" or "0X" in front, up to the first other
    // character; a value too large for 64 bits reads as the largest one.
    std::optional<std::uint64_t> scanHexInt64();
    // An optional sign and decimal digits; out of range reads as the nearest limit.
    std::optional<std::int64_t> scanInt64();
    std::optional<double> scanDouble();
    // The exact text.
    bool scanString(std::string_view expected);
    // Everything up to `stop` (or the end); absent when that is nothing.
    std::optional<std::string> scanUpToString(std::string_view stop);
    std::optional<std::string> scanCharacters(const CharacterSet& set);
    std::optional<std::string> scanUpToCharacters(const CharacterSet& set);

private:
    std::size_t skipped() const;
    std::string text_;
    std::size_t position_ = 0;
};

}  // namespace foundation
