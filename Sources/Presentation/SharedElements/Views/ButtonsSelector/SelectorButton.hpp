#pragma once

#include <memory>

#include "ui/UIButton.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// One choice of a buttons selector: a plain text button whose title turns white when selected
// and stays so under a finger.
class SelectorButton : public ui::UIButton {
public:
    static constexpr ui::CGFloat cornerRadius = 8;
    static constexpr ui::CGFloat fontSize = 15;

    SelectorButton();
    static std::shared_ptr<SelectorButton> make() { return std::make_shared<SelectorButton>(); }

    // A selected button ignores being highlighted, so it keeps its selected title colour.
    void setHighlighted(bool highlighted) override;
};

// The horizontal stack of a buttons selector, with the rounded marker behind its buttons: after
// every layout pass the marker takes the frame of the button at `selectedIndex`.
class SelectorStackView : public ui::UIStackView {
public:
    static constexpr ui::CGFloat markerCornerRadius = 8;

    SelectorStackView();
    static std::shared_ptr<SelectorStackView> make();

    const std::shared_ptr<ui::UIView>& selectorView() const { return selectorView_; }
    std::size_t selectedIndex = 0;

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::UIView> selectorView_;
};

}  // namespace zova
