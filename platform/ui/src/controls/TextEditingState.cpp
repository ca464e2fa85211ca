/*
 * Keeps an edited text with its selection and anchor, all positions being UTF-8 byte offsets. The
 * boundary helpers step by grapheme, so caret movement and backward deletion treat a multi-byte
 * character as one unit. The anchor is the end of the selection that stays put while the other end
 * moves; changing the text or moving without extending sets it afresh.
 */
#include "ui/TextEditingState.hpp"

#include <algorithm>

#include "foundation/UnicodeText.hpp"

namespace ui {

void TextEditingState::setText(std::string text) {
    text_ = foundation::repairingUTF8(text);
    selection_ = {text_.size(), 0};
    anchor_ = text_.size();
}

std::size_t TextEditingState::previousBoundary(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const std::string_view before(text_.data(), offset);
    return foundation::dropLastGraphemes(before, 1).size();
}

std::size_t TextEditingState::nextBoundary(std::size_t offset) const {
    offset = std::min(offset, text_.size());
    const std::string_view after(text_.data() + offset, text_.size() - offset);
    return offset + foundation::graphemeOffset(after, 1);
}

std::size_t TextEditingState::snappedBoundary(std::size_t offset) const {
    if (offset >= text_.size()) return text_.size();
    // Walk boundaries from the start: the last one at or before the offset.
    std::size_t boundary = 0;
    while (boundary < offset) {
        const std::size_t next = nextBoundary(boundary);
        // Without the second test, a step of zero bytes would loop for ever.
        if (next > offset || next == boundary) break;
        boundary = next;
    }
    return boundary;
}

void TextEditingState::setSelection(NSRange range) {
    const std::size_t start = snappedBoundary(std::min(range.location, text_.size()));
    std::size_t end = std::min(range.location + std::min(range.length, text_.size()), text_.size());
    const std::size_t snappedEnd = snappedBoundary(end);
    // The start was rounded down and the end is rounded up, so a partly covered character is
    // selected whole. For an "e" followed by a two-byte combining accent, the range {1, 1} becomes
    // {0, 3}.
    end = snappedEnd < end ? nextBoundary(snappedEnd) : snappedEnd;
    selection_ = {start, std::max(end, start) - start};
    anchor_ = start;
}

// At the start of the text the result is the empty range {0, 0}, so there is nothing to delete.
NSRange TextEditingState::deleteBackwardRange() const {
    if (selection_.length > 0) return selection_;
    const std::size_t start = previousBoundary(selection_.location);
    return {start, selection_.location - start};
}

void TextEditingState::replace(NSRange range, std::string_view replacement) {
    const std::size_t start = std::min(range.location, text_.size());
    const std::size_t length = std::min(range.length, text_.size() - start);
    text_.replace(start, length, foundation::repairingUTF8(replacement));
    // The caret goes after the repaired text, whose byte count can differ from the argument's.
    const std::size_t caret = start + foundation::repairingUTF8(replacement).size();
    selection_ = {caret, 0};
    anchor_ = caret;
}

void TextEditingState::moveCaret(std::size_t position, bool extend) {
    if (!extend) {
        selection_ = {position, 0};
        anchor_ = position;
        return;
    }
    // With the anchor at 5, position 2 gives {2, 3} and position 8 gives {5, 3}.
    const std::size_t low = std::min(anchor_, position);
    const std::size_t high = std::max(anchor_, position);
    selection_ = {low, high - low};
}

void TextEditingState::moveLeft(bool extend) {
    // Without extending, a selection collapses to its left edge and the caret steps no further.
    if (!extend && selection_.length > 0) return moveCaret(selection_.location, false);
    // The moving end of an extended selection is the one away from the anchor.
    const std::size_t moving =
        selection_.location == anchor_ ? selection_.location + selection_.length : selection_.location;
    moveCaret(previousBoundary(moving), extend);
}

void TextEditingState::moveRight(bool extend) {
    if (!extend && selection_.length > 0) return moveCaret(selection_.location + selection_.length, false);
    const std::size_t moving =
        selection_.location == anchor_ ? selection_.location + selection_.length : selection_.location;
    moveCaret(nextBoundary(moving), extend);
}

void TextEditingState::moveToStart(bool extend) { moveCaret(0, extend); }

void TextEditingState::moveToEnd(bool extend) { moveCaret(text_.size(), extend); }

void TextEditingState::selectAll() {
    // With the anchor at 0 the end of the text is the moving end, so extending to the left
    // afterwards shrinks the selection from there.
    selection_ = {0, text_.size()};
    anchor_ = 0;
}

}  // namespace ui
