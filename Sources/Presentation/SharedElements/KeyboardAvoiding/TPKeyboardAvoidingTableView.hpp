#pragma once

#include <memory>

#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoiding.hpp"
#include "ui/UITableView.hpp"
#include "ui/UITextFieldDelegate.hpp"

namespace zova {

// A table view that makes room for the keyboard (a table-view controller as its delegate
// already does, and then this one stays out of the way), closes it on a tap on empty space,
// and moves on to the next input on a text field's return key. Create it with `make`.
class TPKeyboardAvoidingTableView : public ui::UITableView, public ui::UITextFieldDelegate {
public:
    static std::shared_ptr<TPKeyboardAvoidingTableView> make(const ui::CGRect& frame = {},
                                                             Style style = Style::plain);
    explicit TPKeyboardAvoidingTableView(const ui::CGRect& frame = {}, Style style = Style::plain);

    TPKeyboardAvoiding& avoidance() { return avoidance_; }
    TPKeyboardAvoidingState& avoidanceState() { return avoidance_.avoidanceState(); }
    void scrollToActiveTextField() { avoidance_.scrollToActiveTextField(); }

    void setContentSize(ui::CGSize size) override;
    void layoutSubviews() override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    bool textFieldShouldReturn(ui::UITextField& field) override {
        return avoidance_.moveFocusToNextField(field);
    }

private:
    TPKeyboardAvoiding avoidance_{*this, false};
    ui::CGSize lastSize_;

    bool delegateAvoidsKeyboard() const;
};

}  // namespace zova
