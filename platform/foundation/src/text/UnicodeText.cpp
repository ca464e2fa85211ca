/*
 * Counts, cuts, checks and converts UTF-8 text by scalars, graphemes or UTF-16 units. The scalar
 * functions step a byte offset through nextScalar, which turns ill-formed bytes into U+FFFD and
 * still moves on, so their loops end on any input. The grapheme functions walk boundaries through
 * GraphemeBreaks, which borrows one ICU iterator per thread and falls back on scalars without it.
 * Functions returning a string_view point into the caller's text, which must outlive the result.
 */
#include "foundation/UnicodeText.hpp"

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace foundation {

namespace {

// The next scalar at `offset`, moving `offset` past it; invalid sequences give U+FFFD.
char32_t nextScalar(std::string_view text, std::size_t& offset) {
    UChar32 scalar = 0;
    int32_t index = static_cast<int32_t>(offset);
    // U8_NEXT reads a byte before it compares with the length, so callers must make sure that
    // `offset` is below the size. It leaves a negative scalar for an ill-formed sequence.
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, static_cast<int32_t>(text.size()), scalar);
    offset = static_cast<std::size_t>(index);
    return scalar < 0 ? U'\uFFFD' : static_cast<char32_t>(scalar);
}

// Grapheme boundaries through ICU. Setting up a break iterator is costly, so each thread
// keeps one and points it at each new text.
class GraphemeBreaks {
public:
    // `iterator_` is set only after every ICU step has succeeded; otherwise it stays null and the
    // methods walk scalars with `position_`. Keep just one object alive per thread at a time: a
    // second would point the shared iterator at its own text.
    explicit GraphemeBreaks(std::string_view text) : text_(text) {
        icu::BreakIterator* shared = threadIterator();
        if (shared == nullptr) return;
        UErrorCode status = U_ZERO_ERROR;
        // The UText reads the caller's bytes in place, which is why the boundaries come back as
        // UTF-8 byte offsets and need no conversion.
        utext_ = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        if (U_FAILURE(status)) return;
        shared->setText(utext_, status);
        if (U_SUCCESS(status)) iterator_ = shared;
    }
    ~GraphemeBreaks() {
        // The thread's iterator outlives this object and perhaps the text, so it is pointed away
        // from both before the UText is closed.
        if (iterator_ != nullptr) iterator_->setText(icu::UnicodeString());
        if (utext_ != nullptr) utext_close(utext_);
    }
    // A copy would close the same UText a second time.
    GraphemeBreaks(const GraphemeBreaks&) = delete;
    GraphemeBreaks& operator=(const GraphemeBreaks&) = delete;

    // Offsets are UTF-8 byte offsets; without ICU's data each scalar counts as one grapheme.
    std::size_t first() { return iterator_ ? static_cast<std::size_t>(iterator_->first()) : (position_ = 0); }
    std::size_t last() {
        return iterator_ ? static_cast<std::size_t>(iterator_->last()) : (position_ = text_.size());
    }
    std::optional<std::size_t> next() {
        if (iterator_ != nullptr) return boundary(iterator_->next());
        if (position_ >= text_.size()) return std::nullopt;
        nextScalar(text_, position_);
        return position_;
    }
    std::optional<std::size_t> previous() {
        if (iterator_ != nullptr) return boundary(iterator_->previous());
        if (position_ == 0) return std::nullopt;
        // Steps back over continuation bytes (10xxxxxx) to the byte that leads the scalar. In "é",
        // bytes C3 A9, position 2 goes to 1, where A9 is a continuation, and then stops at 0 on
        // C3.
        do {
            --position_;
        } while (position_ > 0 && (static_cast<unsigned char>(text_[position_]) & 0xC0) == 0x80);
        return position_;
    }

private:
    // Built on a thread's first use. A failed creation is kept as null too, so that thread stays
    // on the scalar fallback and does not try again. The root locale keeps boundaries independent
    // of the user's language.
    static icu::BreakIterator* threadIterator() {
        thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
            UErrorCode status = U_ZERO_ERROR;
            std::unique_ptr<icu::BreakIterator> made(
                icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
            return U_SUCCESS(status) ? std::move(made) : nullptr;
        }();
        return iterator.get();
    }
    // DONE is -1, which would turn into a huge offset if it were cast like a real boundary.
    static std::optional<std::size_t> boundary(int32_t value) {
        if (value == icu::BreakIterator::DONE) return std::nullopt;
        return static_cast<std::size_t>(value);
    }

    std::string_view text_;
    UText* utext_ = nullptr;
    icu::BreakIterator* iterator_ = nullptr;
    std::size_t position_ = 0;
};

}  // namespace

std::size_t unicodeScalarCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) nextScalar(text, offset);
    return count;
}

// Each boundary after the first closes one grapheme. "e" followed by U+0301 has boundaries 0 and
// 3, so it counts as one although it holds two scalars. Empty text has no further boundary and
// gives 0.
std::size_t graphemeCount(std::string_view text) {
    GraphemeBreaks breaks(text);
    breaks.first();
    std::size_t count = 0;
    while (breaks.next()) ++count;
    return count;
}

std::size_t utf16Count(std::string_view text) {
    std::size_t count = 0;
    // Scalars above U+FFFF need a surrogate pair in UTF-16, so U+1F600 counts as 2 here.
    for (std::size_t offset = 0; offset < text.size();) count += nextScalar(text, offset) > 0xFFFF ? 2 : 1;
    return count;
}

// Stops at the end of the text when `count` is larger than the number of scalars, so the result is
// a valid position for substr in the functions below.
std::size_t scalarOffset(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t taken = 0; taken < count && offset < text.size(); ++taken) nextScalar(text, offset);
    return offset;
}

std::size_t graphemeOffset(std::string_view text, std::size_t count) {
    GraphemeBreaks breaks(text);
    std::size_t offset = breaks.first();
    for (std::size_t taken = 0; taken < count; ++taken) {
        const auto next = breaks.next();
        if (!next) break;
        offset = *next;
    }
    return offset;
}

std::string_view prefixScalars(std::string_view text, std::size_t count) {
    return text.substr(0, scalarOffset(text, count));
}

std::string_view dropFirstScalars(std::string_view text, std::size_t count) {
    return text.substr(scalarOffset(text, count));
}

std::string_view suffixScalars(std::string_view text, std::size_t count) {
    const std::size_t total = unicodeScalarCount(text);
    // The comparison comes first because total - count would wrap around for a larger count. With
    // 5 scalars and a count of 2, the first 3 are dropped.
    return count >= total ? text : dropFirstScalars(text, total - count);
}

std::string_view prefixGraphemes(std::string_view text, std::size_t count) {
    return text.substr(0, graphemeOffset(text, count));
}

std::string_view dropFirstGraphemes(std::string_view text, std::size_t count) {
    return text.substr(graphemeOffset(text, count));
}

// Walks back from the end, so only the graphemes asked for are visited. A count of 0 gives an
// empty view, and one beyond the start gives the whole text.
std::string_view suffixGraphemes(std::string_view text, std::size_t count) {
    GraphemeBreaks breaks(text);
    std::size_t offset = breaks.last();
    for (std::size_t taken = 0; taken < count; ++taken) {
        const auto previous = breaks.previous();
        if (!previous) break;
        offset = *previous;
    }
    return text.substr(offset);
}

std::string_view dropLastGraphemes(std::string_view text, std::size_t count) {
    // The suffix's byte length tells where to cut, so both functions agree on the boundary.
    const std::string_view suffix = suffixGraphemes(text, count);
    return text.substr(0, text.size() - suffix.size());
}

std::vector<char32_t> unicodeScalars(std::string_view text) {
    std::vector<char32_t> scalars;
    for (std::size_t offset = 0; offset < text.size();) scalars.push_back(nextScalar(text, offset));
    return scalars;
}

void appendScalar(std::string& text, char32_t scalar) {
    // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them keeps the appended
    // bytes well formed.
    if (scalar > 0x10FFFF || (scalar >= 0xD800 && scalar <= 0xDFFF)) scalar = U'\uFFFD';
    uint8_t buffer[4];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, 4, static_cast<UChar32>(scalar), error);
    (void)error;  // cannot fail: the buffer holds any scalar
    text.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::string stringFromScalars(std::span<const char32_t> scalars) {
    std::string text;
    text.reserve(scalars.size());
    for (char32_t scalar : scalars) appendScalar(text, scalar);
    return text;
}

// Calls U8_NEXT directly because nextScalar returns U+FFFD both for a bad sequence and for a
// genuine U+FFFD in the text, which is valid.
bool isValidUTF8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        UChar32 scalar = 0;
        int32_t index = static_cast<int32_t>(offset);
        U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), index, static_cast<int32_t>(text.size()),
                scalar);
        if (scalar < 0) return false;
        offset = static_cast<std::size_t>(index);
    }
    return true;
}

// Valid text is copied unchanged. Otherwise the result can outgrow the reserved size, since U+FFFD
// takes three bytes: "a", a stray FF and "b" go from 3 bytes to 5.
std::string repairingUTF8(std::string_view text) {
    if (isValidUTF8(text)) return std::string(text);
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) appendScalar(repaired, nextScalar(text, offset));
    return repaired;
}

std::optional<std::string> decodingNonLossyASCII(std::string_view text) {
    const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // A "\uXXXX" unit at `offset`, or nothing.
    const auto unitAt = [&](std::size_t offset) -> std::optional<char16_t> {
        // The length test must come first, as it keeps the indexing below inside the text, also
        // when `offset` is already at the end.
        if (offset + 6 > text.size() || text[offset] != '\\' || text[offset + 1] != 'u') return std::nullopt;
        unsigned value = 0;
        for (std::size_t i = offset + 2; i < offset + 6; ++i) {
            const int digit = hex(text[i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return static_cast<char16_t>(value);
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) return std::nullopt;
        if (c != '\\') {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            i += 2;
            continue;
        }
        if (const auto unit = unitAt(i)) {
            char32_t scalar = *unit;
            i += 6;
            if (*unit >= 0xD800 && *unit <= 0xDBFF) {
                const auto low = unitAt(i);
                // `i` is already past the high half, so the low half must follow directly. A lone
                // half is refused here, because appendScalar would quietly turn it into U+FFFD.
                if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
                scalar = 0x10000 + ((static_cast<char32_t>(*unit) - 0xD800) << 10) +
                         (static_cast<char32_t>(*low) - 0xDC00);
                i += 6;
            } else if (*unit >= 0xDC00 && *unit <= 0xDFFF) {
                return std::nullopt;
            }
            appendScalar(out, scalar);
            continue;
        }
        // A first digit of at most 3 keeps the value within 255. \351 is 3 * 64 + 5 * 8 + 1 = 233,
        // U+00E9, which is appended as two UTF-8 bytes.
        if (i + 3 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3' && text[i + 2] >= '0' &&
            text[i + 2] <= '7' && text[i + 3] >= '0' && text[i + 3] <= '7') {
            const char32_t value = static_cast<char32_t>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 +
                                                         (text[i + 3] - '0'));
            appendScalar(out, value);
            i += 4;
            continue;
        }
        return std::nullopt;
    }
    return out;
}

}  // namespace foundation
