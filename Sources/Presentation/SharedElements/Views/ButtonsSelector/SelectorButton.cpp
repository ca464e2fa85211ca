/*
 * Styles a selector's text buttons and moves the marker behind them. Buttons show their state
 * through the title colour alone, while the marker reads selectedIndex during layout, so a new
 * index needs a layout pass to show.
 */
#include "Presentation/SharedElements/Views/ButtonsSelector/SelectorButton.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"

namespace zova {

SelectorButton::SelectorButton() : ui::UIButton(ui::UIButtonType::custom) {
    setBackgroundColor(ui::UIColor::clear());
    setTitleColor(Palette::selectorText(), ui::UIControlState::normal);
    setTitleColor(Palette::white(), ui::UIControlState::highlighted);
    setTitleColor(Palette::white(), ui::UIControlState::selected);
    layer()->setCornerRadius(cornerRadius);
    setClipsToBounds(true);
    titleLabel()->setFont(Fonts::regular(fontSize));
}

void SelectorButton::setHighlighted(bool highlighted) {
    // Only turning the highlight on is blocked; clearing it passes through, so a button selected
    // while pressed can still drop its highlight.
    if (highlighted && isSelected()) return;
    ui::UIButton::setHighlighted(highlighted);
}

SelectorStackView::SelectorStackView() : ui::UIStackView(ui::CGRect{}), selectorView_(ui::UIView::make()) {
    selectorView_->setBackgroundColor(Palette::selectorMarker());
    selectorView_->layer()->setCornerRadius(markerCornerRadius);
    selectorView_->setClipsToBounds(true);
}

std::shared_ptr<SelectorStackView> SelectorStackView::make() {
    auto stack = std::make_shared<SelectorStackView>();
    // A plain subview, added before the buttons, so it lies behind them.
    stack->addSubview(stack->selectorView_);
    return stack;
}

void SelectorStackView::layoutSubviews() {
    // The base pass comes first because it sets the button frames that the marker copies.
    ui::UIStackView::layoutSubviews();
    const auto& arranged = arrangedSubviews();
    if (selectedIndex < arranged.size()) selectorView_->setFrame(arranged[selectedIndex]->frame());
}

}  // namespace zova
