#pragma once

#include <string>
#include <string_view>

#include "ui/NSRange.hpp"

namespace ui {

// The text being edited and its selection (a caret when empty), in UTF-8 byte offsets that
// always fall between whole characters (grapheme clusters): the caret steps over an emoji, a
// flag or a letter with combining marks as one character, and deleting backwards removes one
// whole. What text fields and text views edit.
class TextEditingState {
public:
    const std::string& text() const { return text_; }
    // Replaces the text, caret at the end.
    void setText(std::string text);
    NSRange selection() const { return selection_; }
    // Snapped outwards to whole characters and clamped to the text.
    void setSelection(NSRange range);

    // The range that typing replaces, and the one deleting backwards removes (empty at the start).
    NSRange insertionRange() const { return selection_; }
    NSRange deleteBackwardRange() const;
    // Puts `replacement` in place of `range`; the caret goes after it.
    void replace(NSRange range, std::string_view replacement);

    // Caret movement; `extend` grows the selection instead of moving the caret.
    void moveLeft(bool extend);
    void moveRight(bool extend);
    void moveToStart(bool extend);
    void moveToEnd(bool extend);
    void selectAll();

    // Character boundaries around a byte offset.
    std::size_t previousBoundary(std::size_t offset) const;
    std::size_t nextBoundary(std::size_t offset) const;
    std::size_t snappedBoundary(std::size_t offset) const;

private:
    std::string text_;
    NSRange selection_{0, 0};
    // The fixed end of a selection being extended with the keyboard.
    std::size_t anchor_ = 0;

    void moveCaret(std::size_t position, bool extend);
};

}  // namespace ui
