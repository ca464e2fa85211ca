/*
 * Hosts a single confirm button in a clear strip and passes its taps to a weakly held delegate.
 * The owner sets isPhone and bottomInset before the view loads, because the constraints read them
 * once, and uses stripHeight to size the strip.
 */
#include "Presentation/UserStories/12.Reminders/Controller/RemindersButtonViewController.hpp"

#include "Core/Theme/Palette.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

namespace {

constexpr double kTop = 8;
constexpr double kSide = 24;
constexpr double kWideSide = 124;
constexpr double kBottom = 48;
constexpr double kWideBottom = 80;

}  // namespace

const std::shared_ptr<BottomButton>& RemindersButtonViewController::button() {
    // Created on first use, so the owner can reach the button before or after the view loads and
    // gets the same one.
    if (!button_) button_ = BottomButton::make();
    return button_;
}

void RemindersButtonViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::UIColor::clear());
    const auto& confirm = button();
    confirm->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(confirm);
    const double side = isPhone ? kSide : kWideSide;
    // The strip itself ends above the bottom inset, so that part is taken off here. With an inset
    // of 34 on a phone, 48 - 34 = 14 points remain inside the strip.
    const double bottom = (isPhone ? kBottom : kWideBottom) - bottomInset;
    ui::NSLayoutConstraint::activate({
        confirm->topAnchor().constraintEqualTo(root->topAnchor(), kTop),
        confirm->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        confirm->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
        confirm->bottomAnchor().constraintEqualTo(root->bottomAnchor(), -bottom),
    });
    BottomButtonModel model;
    model.state = BottomButtonState::regular();
    model.text = "";
    model.backgroundColor = Palette::accent();
    model.borderColor = ui::UIColor::clear();
    model.borderWidth = 0;
    model.textColor = ui::UIColor::white();
    confirm->configure(model);
    std::weak_ptr<RemindersButtonViewController> weak =
        std::static_pointer_cast<RemindersButtonViewController>(shared_from_this());
    confirm->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto self = weak.lock()) self->buttonAction();
    });
}

double RemindersButtonViewController::stripHeight() const {
    // Must add up the same gaps as the constraints in viewDidLoad; otherwise the button would be
    // stretched or squeezed.
    return kTop + BottomButton::regularHeight + (isPhone ? kBottom : kWideBottom) - bottomInset;
}

void RemindersButtonViewController::buttonAction() {
    if (auto target = delegate.lock()) target->remindersButtonTapped();
}

}  // namespace zova
