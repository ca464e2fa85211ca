/*
 * Shows one account row with manually computed frames: a label, the value below it, a button
 * beside the value and an optional badge underneath. A caller configures the view first, then asks
 * heightFor for the height, and layoutSubviews later places the parts with the same arithmetic.
 * The two must change together, or the row's height will no longer match its contents. Taps reach
 * the owner through the two public handlers, which are looked up at the moment of the tap.
 */
#include "Presentation/UserStories/26.Account/Views/AccountFieldView.hpp"

#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/UIAction.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"

namespace zova {

namespace {

// Stands for "no limit" when a label or button is asked for its natural size.
constexpr ui::CGFloat kUnbounded = 10'000;

}  // namespace

// Building is a separate step because build calls shared_from_this, which works only once a
// shared_ptr owns the view, so not in the constructor.
std::shared_ptr<AccountFieldView> AccountFieldView::make() {
    auto view = std::make_shared<AccountFieldView>();
    view->build();
    return view;
}

void AccountFieldView::build() {
    setBackgroundColor(ui::UIColor::clear());
    subtitleLabel_->setFont(Fonts::regular(fontSize));
    subtitleLabel_->setTextColor(Palette::muted());
    subtitleLabel_->setNumberOfLines(1);
    titleLabel_->setFont(Fonts::regular(fontSize));
    titleLabel_->setTextColor(Palette::text());
    titleLabel_->setNumberOfLines(0);
    // The button actions hold the view weakly; a strong capture would form a cycle from view to
    // button to action and back, and the row would never be freed.
    std::weak_ptr<AccountFieldView> weak = std::static_pointer_cast<AccountFieldView>(shared_from_this());
    actionButton_ = ui::UIButton::make(ui::UIButtonType::custom, ui::UIAction::make([weak](ui::UIAction&) {
                                           if (auto self = weak.lock(); self && self->onButtonTap)
                                               self->onButtonTap();
                                       }));
    actionButton_->setTitleColor(Palette::accent(), ui::UIControlState::normal);
    actionButton_->titleLabel()->setFont(Fonts::regular(fontSize));
    verifyButton_ = ui::UIButton::make(ui::UIButtonType::custom, ui::UIAction::make([weak](ui::UIAction&) {
                                           if (auto self = weak.lock(); self && self->onVerifyTap)
                                               self->onVerifyTap();
                                       }));
    verifyButton_->setTitleColor(Palette::accent(), ui::UIControlState::normal);
    verifyButton_->titleLabel()->setFont(Fonts::regular(badgeFontSize));
    verifyButton_->setHidden(true);
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::UIView>>{subtitleLabel_, titleLabel_,
                                                                               actionButton_, verifyButton_})
        addSubview(view);
}

void AccountFieldView::configure(const AccountRow& row, ui::CGFloat sideInset) {
    sideInset_ = sideInset;
    titleLabel_->setText(row.title);
    titleLabel_->setTextColor(row.isEmptyValue ? Palette::muted() : Palette::text());
    subtitleLabel_->setText(row.subtitle);
    actionButton_->setTitle(row.buttonTitle, ui::UIControlState::normal);
    verifyButton_->setHidden(!row.verify);
    // A row without a badge drops the handler left by an earlier row.
    if (!row.verify) onVerifyTap = nullptr;
    verifyButton_->setTitle(row.verify ? std::optional(row.verify->title) : std::nullopt,
                            ui::UIControlState::normal);
    verifyButton_->setImage(row.verify ? ui::UIImage::named(row.verify->icon) : std::nullopt,
                            ui::UIControlState::normal);
    // The button's width follows its title, and the value's wrapping width follows the button, so
    // new content can move every part.
    setNeedsLayout();
}

// Clears the button handler so that a tap cannot reach the previous row's action; the owner has to
// set it again for the new row. The button title and inset stay until configure overwrites them.
void AccountFieldView::prepareForReuse() {
    titleLabel_->setText("");
    subtitleLabel_->setText("");
    verifyButton_->setHidden(true);
    onButtonTap = nullptr;
}

ui::CGFloat AccountFieldView::buttonWidth() const {
    return std::ceil(actionButton_->titleLabel()->sizeThatFits({kUnbounded, kUnbounded}).width);
}

// Depends on the inset, button title and badge state set by configure. At width 390 with inset 24
// and a 60-point button, the value wraps at 390 - 48 - 60 - 16 = 266. An 18-point label and a
// 36-point value then need 18 + 8 + 36 = 62, or 94 with the badge.
ui::CGFloat AccountFieldView::heightFor(ui::CGFloat width) const {
    // Clamped because a narrow row can go negative: 100 - 48 - 60 - 16 is -24.
    const auto textWidth = std::max<ui::CGFloat>(0, width - 2 * sideInset_ - buttonWidth() - buttonGap);
    const auto label = std::ceil(subtitleLabel_->sizeThatFits({width - 2 * sideInset_, kUnbounded}).height);
    const auto value = std::ceil(titleLabel_->sizeThatFits({textWidth, kUnbounded}).height);
    return label + labelGap + value + (verifyButton_->isHidden() ? 0 : labelGap + badgeHeight);
}

void AccountFieldView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    const auto button = buttonWidth();
    const auto textWidth = std::max<ui::CGFloat>(0, width - 2 * sideInset_ - button - buttonGap);
    const auto label = std::ceil(subtitleLabel_->sizeThatFits({width - 2 * sideInset_, kUnbounded}).height);
    subtitleLabel_->setFrame({{sideInset_, 0}, {width - 2 * sideInset_, label}});
    const auto value = std::ceil(titleLabel_->sizeThatFits({textWidth, kUnbounded}).height);
    const ui::CGFloat valueTop = label + labelGap;
    titleLabel_->setFrame({{sideInset_, valueTop}, {textWidth, value}});
    const auto lineHeight =
        std::ceil(actionButton_->titleLabel()->sizeThatFits({kUnbounded, kUnbounded}).height);
    // The button starts level with the value's first line and keeps one line's height, however far
    // the value wraps.
    actionButton_->setFrame({{width - sideInset_ - button, valueTop}, {button, lineHeight}});
    const auto badgeWidth = std::ceil(verifyButton_->sizeThatFits({kUnbounded, badgeHeight}).width);
    verifyButton_->setFrame({{sideInset_, valueTop + value + labelGap}, {badgeWidth, badgeHeight}});
}

}  // namespace zova
