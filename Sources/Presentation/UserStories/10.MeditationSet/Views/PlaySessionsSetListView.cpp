/*
 * Builds the top row of the set screen as one vertical stack and fills it from a model. make()
 * runs in a fixed order: construct, pin the stack, then attach the tap gesture, because the
 * gesture's weak pointer needs an existing shared owner. configure() turns the model into label
 * texts and a button model and stores the tap handler, which buttonPressed() runs later.
 */
#include "Presentation/UserStories/10.MeditationSet/Views/PlaySessionsSetListView.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/SetScreenColors.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

std::shared_ptr<ui::UILabel> makeLabel(const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(SetScreenColors::titleText());
    label->setNumberOfLines(0);
    label->setLineBreakMode(ui::NSLineBreakMode::byWordWrapping);
    label->setTextAlignment(ui::NSTextAlignment::center);
    return label;
}

}  // namespace

PlaySessionsSetListView::PlaySessionsSetListView(Private)
    : titleLabel_(makeLabel(Fonts::heavy(titleFontSize))),
      descriptionLabel_(makeLabel(Fonts::regular(descriptionFontSize))),
      button_(BottomButton::make()) {
    setBackgroundColor(ui::UIColor::clear());
    stack_ = ui::UIStackView::make({titleLabel_, descriptionLabel_, button_});
    stack_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack_->setSpacing(stackSpacing);
    stack_->setCustomSpacing(spacingAfterDescription, descriptionLabel_);
    stack_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

void PlaySessionsSetListView::build() {
    addSubview(stack_);
    const ui::CGFloat inset = KitDevice::isPad() ? padInset : phoneInset;
    // On a screen 390 points wide the stack starts 390 - 38 = 352 points below the row's top. The
    // width is read once, when the row is built.
    const ui::CGFloat top = ui::UIScreen::main()->bounds().size.width - coverOverlap;
    ui::NSLayoutConstraint::activate({
        stack_->topAnchor().constraintEqualTo(topAnchor(), top),
        stack_->leadingAnchor().constraintEqualTo(leadingAnchor(), inset),
        stack_->trailingAnchor().constraintEqualTo(trailingAnchor(), -inset),
        stack_->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

std::shared_ptr<PlaySessionsSetListView> PlaySessionsSetListView::make() {
    auto row = std::make_shared<PlaySessionsSetListView>(Private{});
    row->build();
    // The row owns the button, so a strong capture in the button's gesture could tie the two in a
    // cycle.
    std::weak_ptr<PlaySessionsSetListView> weak = row;
    row->button_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto self = weak.lock()) self->buttonPressed();
    });
    return row;
}

void PlaySessionsSetListView::configure(const ConfigurationModel& model) {
    titleLabel_->setText(model.title);
    descriptionLabel_->setText(model.subtitle.value_or(""));
    // A missing and an empty subtitle are treated alike: the label is hidden so the stack gives it
    // no place.
    descriptionLabel_->setHidden(!model.subtitle || model.subtitle->empty());
    BottomButtonModel button;
    button.text = localized(model.state == PlaySessionState::continue_ ? "base_continue" : "base_start");
    // Template rendering lets imageColor tint the icon. If the image is not found, the button
    // model keeps its default image.
    if (auto image = ui::UIImage::named("icon_play"))
        button.image = image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    button.backgroundColor = SetScreenColors::playButtonBackground();
    const auto content =
        model.isEnabled ? ui::UIColor::white() : ui::UIColor::white().withAlphaComponent(disabledTextAlpha);
    button.textColor = content;
    button.imageColor = content;
    button.disabledColor = SetScreenColors::disabledPlayButton();
    button.isInteractionEnabled = model.isEnabled;
    button_->configure(button);
    buttonModel_ = std::move(button);
    // A disabled model keeps the handler it had: the button does not react then.
    if (model.isEnabled) onButtonTap_ = model.onButtonTap;
    setNeedsLayout();
    layoutIfNeeded();
}

void PlaySessionsSetListView::buttonPressed() {
    // The button's own state is checked because a disabled model leaves the earlier handler in
    // place.
    if (!button_->isInteractionEnabled() || !onButtonTap_) return;
    // The handler may configure this row again and replace onButtonTap_; the copy stays valid
    // until the call returns.
    auto handler = onButtonTap_;
    handler();
}

}  // namespace zova
