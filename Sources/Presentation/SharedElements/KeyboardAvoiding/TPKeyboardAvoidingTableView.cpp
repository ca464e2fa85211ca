#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingTableView.hpp"

#include "ui/UITableViewController.hpp"

namespace zova {

TPKeyboardAvoidingTableView::TPKeyboardAvoidingTableView(const ui::CGRect& frame, Style style)
    : ui::UITableView(frame, style) {}

// Only the keyboard is followed: a table scrolls its own cells to editing inputs.
std::shared_ptr<TPKeyboardAvoidingTableView> TPKeyboardAvoidingTableView::make(const ui::CGRect& frame,
                                                                               Style style) {
    auto view = std::make_shared<TPKeyboardAvoidingTableView>(frame, style);
    view->avoidance_.observe(view, false);
    // The delegate may become a table-view controller after this: asked at each keyboard.
    std::weak_ptr<TPKeyboardAvoidingTableView> weak = view;
    view->avoidance_.standsAside = [weak] {
        auto self = weak.lock();
        return self && self->delegateAvoidsKeyboard();
    };
    return view;
}

bool TPKeyboardAvoidingTableView::delegateAvoidsKeyboard() const {
    return std::dynamic_pointer_cast<ui::UITableViewController>(tableDelegate()) != nullptr;
}

void TPKeyboardAvoidingTableView::setContentSize(ui::CGSize size) {
    if (delegateAvoidsKeyboard()) {
        ui::UITableView::setContentSize(size);
        return;
    }
    if (size == contentSize()) return;
    ui::UITableView::setContentSize(size);
    avoidance_.reapplyInset();
}

void TPKeyboardAvoidingTableView::layoutSubviews() {
    ui::UITableView::layoutSubviews();
    // A new frame keeps the keyboard's room.
    if (bounds().size != lastSize_) {
        lastSize_ = bounds().size;
        if (!delegateAvoidsKeyboard()) avoidance_.reapplyInset();
    }
}

void TPKeyboardAvoidingTableView::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    avoidance_.touchesEnded();
    ui::UITableView::touchesEnded(touches, event);
}

}  // namespace zova
