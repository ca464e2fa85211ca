#pragma once

#include <memory>

#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoiding.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UITextFieldDelegate.hpp"

namespace zova {

// A scroll view that makes room for the keyboard and keeps the focused input in view; a tap
// on its empty space closes the keyboard and a text field's return key moves to the next
// input. Create it with `make`.
class TPKeyboardAvoidingScrollView : public ui::UIScrollView, public ui::UITextFieldDelegate {
public:
    static std::shared_ptr<TPKeyboardAvoidingScrollView> make(const ui::CGRect& frame = {});
    explicit TPKeyboardAvoidingScrollView(const ui::CGRect& frame = {});

    TPKeyboardAvoiding& avoidance() { return avoidance_; }
    TPKeyboardAvoidingState& avoidanceState() { return avoidance_.avoidanceState(); }
    void scrollToActiveTextField() { avoidance_.scrollToActiveTextField(); }

    // While the keyboard is up a new content size is also the one restored when it goes.
    void setContentSize(ui::CGSize size) override;
    void layoutSubviews() override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    bool textFieldShouldReturn(ui::UITextField& field) override {
        return avoidance_.moveFocusToNextField(field);
    }

private:
    TPKeyboardAvoiding avoidance_{*this, true};
    ui::CGSize lastSize_;
};

}  // namespace zova
