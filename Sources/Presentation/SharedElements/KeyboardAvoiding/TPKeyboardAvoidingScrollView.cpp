/*
 * Wires a plain scroll view to its keyboard avoidance, with make registering the observers once
 * the shared view exists to be pointed at weakly.
 */
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingScrollView.hpp"

namespace zova {

TPKeyboardAvoidingScrollView::TPKeyboardAvoidingScrollView(const ui::CGRect& frame)
    : ui::UIScrollView(frame) {}

std::shared_ptr<TPKeyboardAvoidingScrollView> TPKeyboardAvoidingScrollView::make(const ui::CGRect& frame) {
    auto view = std::make_shared<TPKeyboardAvoidingScrollView>(frame);
    view->avoidance_.observe(view, true);
    return view;
}

void TPKeyboardAvoidingScrollView::setContentSize(ui::CGSize size) {
    ui::UIScrollView::setContentSize(size);
    // The hide handler clears keyboardVisible before it restores the saved size, so that restoring
    // call is not recorded; a size set with the keyboard down is applied alone.
    if (avoidance_.avoidanceState().keyboardVisible) avoidance_.avoidanceState().priorContentSize = size;
}

void TPKeyboardAvoidingScrollView::layoutSubviews() {
    ui::UIScrollView::layoutSubviews();
    // A new frame keeps the keyboard's room.
    if (bounds().size != lastSize_) {
        lastSize_ = bounds().size;
        avoidance_.reapplyInset();
    }
}

void TPKeyboardAvoidingScrollView::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    avoidance_.touchesEnded();
    ui::UIScrollView::touchesEnded(touches, event);
}

}  // namespace zova
