#pragma once

#include <string_view>

#include "ui/NSRange.hpp"

namespace ui {

class UITextField;

enum class UITextFieldDidEndEditingReason { committed, cancelled };

// Optional say over a text field's editing; each default is what the field does alone.
// Ranges are UTF-8 byte ranges of the field's text.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField& /*field*/) { return true; }
    virtual void textFieldDidBeginEditing(UITextField& /*field*/) {}
    virtual bool textFieldShouldEndEditing(UITextField& /*field*/) { return true; }
    virtual void textFieldDidEndEditing(UITextField& /*field*/, UITextFieldDidEndEditingReason /*reason*/) {}
    virtual bool shouldChangeCharactersIn(UITextField& /*field*/, NSRange /*range*/,
                                          std::string_view /*replacement*/) {
        return true;
    }
    virtual void textFieldDidChangeSelection(UITextField& /*field*/) {}
    virtual bool textFieldShouldClear(UITextField& /*field*/) { return true; }
    virtual bool textFieldShouldReturn(UITextField& /*field*/) { return true; }
};

}  // namespace ui
