#pragma once

#include <memory>

#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoiding.hpp"
#include "ui/UICollectionView.hpp"

namespace zova {

// A collection view that makes room for the keyboard, scrolls the input that starts editing
// into view and closes the keyboard on a tap on empty space. Create it with `make`.
class TPKeyboardAvoidingCollectionView : public ui::UICollectionView {
public:
    static std::shared_ptr<TPKeyboardAvoidingCollectionView> make(
        const ui::CGRect& frame, std::shared_ptr<ui::UICollectionViewLayout> layout);
    using ui::UICollectionView::UICollectionView;

    TPKeyboardAvoiding& avoidance() { return avoidance_; }
    TPKeyboardAvoidingState& avoidanceState() { return avoidance_.avoidanceState(); }
    void scrollToActiveTextField() { avoidance_.scrollToActiveTextField(); }

    void setContentSize(ui::CGSize size) override;
    void layoutSubviews() override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;

private:
    TPKeyboardAvoiding avoidance_{*this, false};
    ui::CGSize lastSize_;
};

}  // namespace zova
