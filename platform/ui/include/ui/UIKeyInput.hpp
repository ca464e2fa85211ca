#pragma once

#include <string_view>

namespace ui {

// What a responder that takes typed text offers the keyboard.
class UIKeyInput {
public:
    virtual ~UIKeyInput() = default;
    virtual bool hasText() const = 0;
    virtual void insertText(std::string_view text) = 0;
    // Removes the selection, or the whole character (grapheme) before the caret.
    virtual void deleteBackward() = 0;
};

}  // namespace ui
