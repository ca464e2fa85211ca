#pragma once

#include <string>
#include <string_view>

#include "ui/NSRange.hpp"

namespace ui {

class UITextView;

enum class UITextItemInteraction { invokeDefaultAction, presentActions, preview };

// Optional say over a text view's editing and its links; each default is what the view does
// alone. Ranges are UTF-8 byte ranges of the view's text.
class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(UITextView& /*view*/) { return true; }
    virtual void textViewDidBeginEditing(UITextView& /*view*/) {}
    virtual bool textViewShouldEndEditing(UITextView& /*view*/) { return true; }
    virtual void textViewDidEndEditing(UITextView& /*view*/) {}
    virtual bool shouldChangeTextIn(UITextView& /*view*/, NSRange /*range*/,
                                    std::string_view /*replacement*/) {
        return true;
    }
    virtual void textViewDidChange(UITextView& /*view*/) {}
    virtual void textViewDidChangeSelection(UITextView& /*view*/) {}
    // A tapped link; true lets the view do its default (nothing more here than telling).
    virtual bool shouldInteractWith(UITextView& /*view*/, const std::string& /*url*/, NSRange /*range*/,
                                    UITextItemInteraction /*interaction*/) {
        return true;
    }
};

}  // namespace ui
