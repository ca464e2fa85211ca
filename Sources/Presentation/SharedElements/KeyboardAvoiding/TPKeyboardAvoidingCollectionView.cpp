/*
 * Wires a collection view to its keyboard avoidance, with make registering the observers after
 * construction because they need a weak pointer to the shared view.
 */
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingCollectionView.hpp"

namespace zova {

std::shared_ptr<TPKeyboardAvoidingCollectionView> TPKeyboardAvoidingCollectionView::make(
    const ui::CGRect& frame, std::shared_ptr<ui::UICollectionViewLayout> layout) {
    auto view = std::make_shared<TPKeyboardAvoidingCollectionView>(frame, std::move(layout));
    view->avoidance_.observe(view, true);
    return view;
}

// Setting the same size again is ignored; a new one brings the keyboard's inset back, which does
// nothing while the keyboard is down.
void TPKeyboardAvoidingCollectionView::setContentSize(ui::CGSize size) {
    if (size == contentSize()) return;
    ui::UICollectionView::setContentSize(size);
    avoidance_.reapplyInset();
}

void TPKeyboardAvoidingCollectionView::layoutSubviews() {
    ui::UICollectionView::layoutSubviews();
    // A new frame keeps the keyboard's room.
    if (bounds().size != lastSize_) {
        lastSize_ = bounds().size;
        avoidance_.reapplyInset();
    }
}

void TPKeyboardAvoidingCollectionView::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    avoidance_.touchesEnded();
    ui::UICollectionView::touchesEnded(touches, event);
}

}  // namespace zova
