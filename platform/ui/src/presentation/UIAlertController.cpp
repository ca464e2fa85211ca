/*
 * Builds, lays out and drives alerts and action sheets from a title, a message and a list of
 * actions. loadView creates the panels, labels, buttons and separators once, and layoutPanels
 * later gives them frames; both walk displayedActions, so separators_ and buttons_ have to stay in
 * that order. Taps and keys meet in selectAction, which dismisses the alert before the action's
 * handler runs. The style given at construction picks the layout: one centred panel for an alert,
 * or a panel at the bottom with a separate one for cancel.
 */
#include "ui/UIAlertController.hpp"

#include <algorithm>

#include "AlertRootView.hpp"
#include "AlertTransitioning.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace ui {
namespace {

constexpr CGFloat alertContentInset = 16;
constexpr CGFloat alertContentTop = 19;
constexpr CGFloat alertContentBottom = 19;
constexpr CGFloat alertTitleFontSize = 17;
constexpr CGFloat alertMessageFontSize = 13;
constexpr CGFloat alertButtonFontSize = 17;
constexpr CGFloat sheetHeaderInset = 14;
constexpr CGFloat sheetHeaderFontSize = 13;
constexpr CGFloat sheetButtonFontSize = 20;
constexpr CGFloat titleMessageGap = 3;
// One pixel on a 3x display.
constexpr CGFloat hairline = 1.0 / 3.0;
// Space an alert keeps free above and below itself inside the safe area.
constexpr CGFloat alertScreenMargin = 20;

UIColor actionColor(UIAlertActionStyle style) {
    return style == UIAlertActionStyle::destructive ? UIColor::systemRed() : UIColor::systemBlue();
}

// Zero lines means no limit, so a long title or message wraps and labelHeight can measure its full
// height.
std::shared_ptr<UILabel> makeLabel(const std::string& text, const UIFont& font, const UIColor& color) {
    auto label = UILabel::make();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(NSTextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

std::shared_ptr<UIView> makePanel(UIView& root, CGFloat radius) {
    auto panel = UIVisualEffectView::make(UIBlurEffect::make(UIBlurEffect::Style::systemThickMaterial));
    panel->setClipsToBounds(true);
    panel->layer()->setCornerRadius(radius);
    panel->layer()->setCornerCurve(CALayerCornerCurve::continuous);
    root.addSubview(panel);
    return panel;
}

// The view content goes into: a blurred panel's content view.
UIView& contentOf(UIView& panel) {
    if (auto* effect = dynamic_cast<UIVisualEffectView*>(&panel)) return *effect->contentView();
    return panel;
}

CGFloat labelHeight(const std::shared_ptr<UIView>& label, CGFloat width) {
    if (!label) return 0;
    // Rounded up, because a frame even a fraction too low could cut the last line: 20.3 becomes
    // 21. A missing label takes no height.
    return std::ceil(label->sizeThatFits({width, UIView::layoutFittingExpandedSize.height}).height);
}

}  // namespace

UIAlertController::UIAlertController(std::string title, std::string message, UIAlertControllerStyle style)
    : message(std::move(message)), style_(style), transitions_(std::make_shared<AlertTransitioning>()) {
    // The parameter hides the member of the same name, so `this->` is needed to reach the
    // controller's title.
    this->title = std::move(title);
    modalPresentationStyle = UIModalPresentationStyle::custom;
    // transitions_ keeps the delegate alive together with the controller, so it is there for both
    // the presentation and the dismissal.
    transitioningDelegate = transitions_;
}

UIAlertController::~UIAlertController() = default;

// Takes a non-null action and at most one with the cancel style. displayedActions, the sheet's
// cancel panel and the Escape key all rely on there being a single one.
void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action) {
    foundation::precondition(action != nullptr, "UIAlertController::addAction needs an action");
    if (action->style() == UIAlertActionStyle::cancel) {
        const bool hasCancel = std::any_of(actions_.begin(), actions_.end(), [](const auto& a) {
            return a->style() == UIAlertActionStyle::cancel;
        });
        foundation::precondition(!hasCancel,
                                 "UIAlertController can only have one action with the cancel style");
    }
    actions_.push_back(action);
    // The look is built once, with the actions added before the view was first shown.
    if (auto view = viewIfLoaded()) view->setNeedsLayout();
}

void UIAlertController::setPreferredAction(const std::shared_ptr<UIAlertAction>& action) {
    // An action that was not added first is ignored. Null is allowed and clears the preference,
    // which makes the cancel action bold again.
    if (action && std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    preferredAction_ = action;
    if (isViewLoaded())
        for (auto& [weak, button] : buttons_)
            if (auto shown = weak.lock()) {
                // The same rule as in makeButton, applied to buttons that already exist: the
                // preferred action is bold, and without one the cancel action is. The two have to
                // change together.
                const bool bold = shown == preferredAction_ ||
                                  (!preferredAction_ && shown->style() == UIAlertActionStyle::cancel);
                const CGFloat size =
                    style_ == UIAlertControllerStyle::alert ? alertButtonFontSize : sheetButtonFontSize;
                button->titleLabel()->setFont(
                    UIFont::systemFont(size, bold ? UIFontWeight::semibold : UIFontWeight::regular));
            }
}

// Tells whether buttons go one below the other. Only an alert with exactly two actions, both with
// short titles, puts them side by side.
bool UIAlertController::stacksButtons() const {
    if (style_ == UIAlertControllerStyle::actionSheet) return true;
    if (actions_.size() != 2) return true;
    // Two titles side by side only while each fits its half.
    const UIFont font = UIFont::systemFont(alertButtonFontSize, UIFontWeight::semibold);
    for (const auto& action : actions_) {
        // Measured in semibold, the heavier of the two weights a button can have, so a later
        // change of the preferred action does not turn the row into a stack. One line is forced,
        // as a wrapped title would measure too narrow.
        auto label = makeLabel(action->title(), font, UIColor::label());
        label->setNumberOfLines(1);
        if (label->intrinsicContentSize().width > alertWidth / 2 - 2 * sheetMargin) return true;
    }
    return false;
}

// Gives the order on screen, which can differ from the order of adding: Cancel, Delete, Save in a
// stack become Delete, Save, Cancel, while Delete, Cancel in a row become Cancel, Delete. Without
// a cancel action the order stays as added.
std::vector<std::shared_ptr<UIAlertAction>> UIAlertController::displayedActions() const {
    std::vector<std::shared_ptr<UIAlertAction>> shown;
    std::shared_ptr<UIAlertAction> cancel;
    for (const auto& action : actions_) {
        if (action->style() == UIAlertActionStyle::cancel)
            cancel = action;
        else
            shown.push_back(action);
    }
    if (!cancel) return shown;
    // A cancel action leads a row of two and closes a stack.
    if (!stacksButtons())
        shown.insert(shown.begin(), cancel);
    else
        shown.push_back(cancel);
    return shown;
}

// Null for an action whose button was never made, such as one added after the view was built; the
// layout code then skips it.
std::shared_ptr<UIButton> UIAlertController::buttonFor(const UIAlertAction& action) const {
    for (const auto& [weak, button] : buttons_)
        if (weak.lock().get() == &action) return button;
    return nullptr;
}

void UIAlertController::selectAction(const std::shared_ptr<UIAlertAction>& action) {
    // Taps while the alert comes or goes are ignored: it cannot be dismissed mid-transition.
    if (!action || !action->isEnabled || selecting_ || isBeingPresented() || isBeingDismissed()) return;
    if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) return;
    // Blocks a second choice until the dismissal has finished, so two quick taps cannot run two
    // handlers.
    selecting_ = true;
    // The handler runs once the alert is gone (at once when it is not on screen).
    if (!presentingViewController()) {
        // Cleared before the handler runs, so the handler may itself select an action again.
        selecting_ = false;
        action->perform();
        return;
    }
    std::weak_ptr<UIAlertController> weak = std::static_pointer_cast<UIAlertController>(shared_from_this());
    // The action is captured strongly and the controller weakly: the handler still runs if the
    // controller has been released by the end of the dismissal. Running it only then lets it
    // present something else from the same presenter.
    dismiss(true, [weak, action] {
        if (auto self = weak.lock()) self->selecting_ = false;
        action->perform();
    });
}

// Returns whether the key was used. A matching action counts even when selectAction then ignores
// it, for example a disabled cancel action on Escape.
bool UIAlertController::handleKey(UIKey key) {
    std::shared_ptr<UIAlertAction> chosen;
    if (key == UIKey::escape) {
        for (const auto& action : actions_)
            if (action->style() == UIAlertActionStyle::cancel) chosen = action;
    } else if (key == UIKey::returnKey) {
        // Return picks the preferred action if it is enabled, else the only enabled action that is
        // not cancel. Cancel and Delete give Delete; Save and Delete without a preference give
        // nothing, as the choice would be a guess.
        if (preferredAction_ && preferredAction_->isEnabled) {
            chosen = preferredAction_;
        } else {
            std::vector<std::shared_ptr<UIAlertAction>> others;
            for (const auto& action : actions_)
                if (action->style() != UIAlertActionStyle::cancel && action->isEnabled)
                    others.push_back(action);
            if (others.size() == 1) chosen = others.front();
        }
    }
    if (!chosen) return false;
    selectAction(chosen);
    return true;
}

void UIAlertController::loadView() {
    auto self = std::static_pointer_cast<UIAlertController>(shared_from_this());
    auto root = std::make_shared<AlertRootView>(UIScreen::main()->bounds(), self);
    setView(root);
    // Needs the root to be owned by a shared_ptr already, because buildPanels calls
    // shared_from_this on it for the tap recognizer. Frames come later, from layoutPanels.
    buildPanels(*root);
    root->setNeedsLayout();
}

// Makes the button and records it in buttons_, which is how buttonFor, layoutPanels and
// setPreferredAction find it again. The caller has to put it into a view.
std::shared_ptr<UIButton> UIAlertController::makeButton(const std::shared_ptr<UIAlertAction>& action,
                                                        CGFloat fontSize) {
    auto button = UIButton::make(UIButtonType::custom);
    button->setTitle(action->title(), UIControlState::normal);
    button->setTitleColor(actionColor(action->style()), UIControlState::normal);
    button->setTitleColor(UIColor::secondaryLabel(), UIControlState::disabled);
    const bool bold =
        action == preferredAction_ || (!preferredAction_ && action->style() == UIAlertActionStyle::cancel);
    button->titleLabel()->setFont(
        UIFont::systemFont(fontSize, bold ? UIFontWeight::semibold : UIFontWeight::regular));
    // A title wider than its button shrinks, then is cut at its end, within the button's padding.
    const auto& label = button->titleLabel();
    label->setNumberOfLines(1);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(buttonTitleMinimumScale);
    label->setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    button->setContentEdgeInsets({0, alertButtonTitleInset, 0, alertButtonTitleInset});
    button->setEnabled(action->isEnabled);
    // The controller holds the button and the button holds this handler, so both captures are
    // weak; strong ones would form a cycle that is never freed.
    std::weak_ptr<UIAlertController> weak = std::static_pointer_cast<UIAlertController>(shared_from_this());
    std::weak_ptr<UIAlertAction> weakAction = action;
    button->addTarget(
        [weak, weakAction](UIControl&) {
            auto self = weak.lock();
            auto action = weakAction.lock();
            if (self && action) self->selectAction(action);
        },
        UIControlEvents::touchUpInside);
    buttons_.emplace_back(action, button);
    return button;
}

// Needs actionsArea_ to exist. The order of the calls matters, since the layout code picks lines
// by their place in separators_.
std::shared_ptr<UIView> UIAlertController::makeSeparator() {
    auto line = UIView::make();
    line->setBackgroundColor(UIColor::separator());
    line->isUserInteractionEnabled = false;
    actionsArea_->addSubview(line);
    separators_.push_back(line);
    return line;
}

void UIAlertController::buildPanels(UIView& root) {
    const bool alert = style_ == UIAlertControllerStyle::alert;
    panel_ = makePanel(root, alert ? alertCornerRadius : sheetCornerRadius);
    auto& content = contentOf(*panel_);
    const UIColor headerColor = alert ? UIColor::label() : UIColor::secondaryLabel();
    // An empty title or message makes no label at all. The pointer stays null, and layoutHeader
    // leaves out both the label and its gap.
    if (!title.empty()) {
        const auto font =
            UIFont::systemFont(alert ? alertTitleFontSize : sheetHeaderFontSize, UIFontWeight::semibold);
        titleLabel_ = makeLabel(title, font, headerColor);
        content.addSubview(titleLabel_);
    }
    if (!message.empty()) {
        const auto font = UIFont::systemFont(alert ? alertMessageFontSize : sheetHeaderFontSize);
        messageLabel_ = makeLabel(message, font, headerColor);
        content.addSubview(messageLabel_);
    }
    actionsArea_ = UIScrollView::make();
    actionsArea_->bounces = false;
    actionsArea_->showsHorizontalScrollIndicator = false;
    content.addSubview(actionsArea_);
    const CGFloat fontSize = alert ? alertButtonFontSize : sheetButtonFontSize;
    for (const auto& action : displayedActions()) {
        // In an action sheet the cancel button sits in its own panel and outside the scrolling
        // area, so it stays in view however long the list is. It gets no separator.
        if (!alert && action->style() == UIAlertActionStyle::cancel) {
            cancelPanel_ = makePanel(root, sheetCornerRadius);
            contentOf(*cancelPanel_).addSubview(makeButton(action, fontSize));
            continue;
        }
        // The line is made before its button, so separators_[i] lies above the i-th button of the
        // main panel.
        makeSeparator();
        actionsArea_->addSubview(makeButton(action, fontSize));
    }
    // The upright line between two buttons in a row. It has to be made last, because layoutAlert
    // takes it from separators_.back().
    if (alert && !stacksButtons() && displayedActions().size() == 2) makeSeparator();
    if (!alert) {
        // A tap beside an action sheet is its cancel action.
        std::weak_ptr<UIAlertController> weak =
            std::static_pointer_cast<UIAlertController>(shared_from_this());
        // The root view holds the recognizer, which holds this closure, so the controller is
        // captured weakly.
        auto tap = std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
            auto self = weak.lock();
            if (!self) return;
            auto root = self->viewIfLoaded();
            // Taken in the root's coordinates, the same ones the panel frames use, so the two can
            // be compared. A tap inside either panel is left to its contents.
            const CGPoint point = recognizer.location(root.get());
            for (const auto& panel : {self->panel_, self->cancelPanel_})
                if (panel && panel->frame().contains(point)) return;
            // Without a cancel action a tap beside the sheet does nothing, and the user has to
            // pick one of the buttons.
            for (const auto& action : self->actions_)
                if (action->style() == UIAlertActionStyle::cancel) return self->selectAction(action);
        });
        // The recognizer covers the whole root view, so it must not cancel the touches that the
        // buttons need.
        tap->cancelsTouchesInView = false;
        addGestureRecognizer(root.shared_from_this(), tap);
    }
}

void UIAlertController::layoutPanels(UIView& root) {
    // Action states are copied to the buttons on each layout, so a changed isEnabled shows after
    // the next pass.
    for (const auto& [weak, button] : buttons_)
        if (auto action = weak.lock()) button->setEnabled(action->isEnabled);
    if (style_ == UIAlertControllerStyle::alert)
        layoutAlert(root);
    else
        layoutActionSheet(root);
}

// Places title and message one below the other and returns the height used. For an alert with a
// 21-point title and a 16-point message that is 19 + 21 + 3 + 16 + 19 = 78. With neither it is 0,
// without padding, so the buttons start at the very top.
CGFloat UIAlertController::layoutHeader(CGFloat width, CGFloat top, CGFloat bottomPadding) {
    if (!titleLabel_ && !messageLabel_) return 0;
    const CGFloat textWidth = width - 2 * alertContentInset;
    CGFloat y = top;
    if (titleLabel_) {
        const CGFloat h = labelHeight(titleLabel_, textWidth);
        titleLabel_->setFrame({alertContentInset, y, textWidth, h});
        y += h;
    }
    if (messageLabel_) {
        if (titleLabel_) y += titleMessageGap;
        const CGFloat h = labelHeight(messageLabel_, textWidth);
        messageLabel_->setFrame({alertContentInset, y, textWidth, h});
        y += h;
    }
    return y + bottomPadding;
}

// Fits the scrolling button list under the header and returns the panel's total height. The
// content keeps its full height, so whatever does not fit can be scrolled to.
CGFloat UIAlertController::placeActionsArea(CGFloat width, CGFloat headerHeight, CGFloat buttonsHeight,
                                            CGFloat maximumHeight) {
    // At least one and a half buttons stay in view, so the list shows that it scrolls.
    const CGFloat buttonHeight =
        style_ == UIAlertControllerStyle::alert ? alertButtonHeight : sheetButtonHeight;
    // With 44-point buttons, ten of them (440), a header of 200 and a maximum of 500, the room is
    // 300 and the list scrolls. With a header of 480 only 20 would be left, so one and a half
    // buttons, 66, win over the maximum. A shorter list never gets more than it needs.
    const CGFloat room = std::max(maximumHeight - headerHeight, std::min(buttonsHeight, buttonHeight * 1.5));
    const CGFloat height = std::min(buttonsHeight, room);
    actionsArea_->setFrame({0, headerHeight, width, height});
    actionsArea_->setContentSize({width, buttonsHeight});
    return headerHeight + height;
}

void UIAlertController::layoutAlert(UIView& root) {
    // The header is measured first, because the room left for the buttons depends on its height.
    const CGFloat header = layoutHeader(alertWidth, alertContentTop, alertContentBottom);
    const auto shown = displayedActions();
    std::size_t line = 0;
    CGFloat y = 0;
    if (stacksButtons()) {
        for (const auto& action : shown) {
            // Button and line positions are relative to the actions area, not to the panel, so y
            // starts at 0 whatever the header's height.
            if (line < separators_.size()) separators_[line++]->setFrame({0, y, alertWidth, hairline});
            if (auto button = buttonFor(*action)) button->setFrame({0, y, alertWidth, alertButtonHeight});
            y += alertButtonHeight;
        }
    } else {
        if (line < separators_.size()) separators_[line++]->setFrame({0, y, alertWidth, hairline});
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (auto button = buttonFor(*shown[i]))
                button->setFrame({CGFloat(i) * alertWidth / 2, y, alertWidth / 2, alertButtonHeight});
        // The line between the two buttons.
        if (separators_.size() > 1)
            separators_.back()->setFrame({alertWidth / 2, y, hairline, alertButtonHeight});
        y += alertButtonHeight;
    }
    const CGRect bounds = root.bounds();
    const UIEdgeInsets safe = root.safeAreaInsets();
    // A screen 800 points high without safe area insets leaves 800 - 2 * 20 = 760 for the panel.
    const CGFloat maximum = bounds.size.height - safe.top - safe.bottom - 2 * alertScreenMargin;
    const CGFloat height = placeActionsArea(alertWidth, header, y, maximum);
    const CGFloat middle = bounds.midY();
    // Centred in the full bounds: a middle of 400 and a height of 200 put the top at 300. A tall
    // alert is kept from rising above the safe area and its margin. Rounding puts the origin on
    // whole points, which keeps text and edges sharp.
    panel_->setFrame({std::round(bounds.midX() - alertWidth / 2),
                      std::round(std::max(safe.top + alertScreenMargin, middle - height / 2)), alertWidth,
                      height});
}

void UIAlertController::layoutActionSheet(UIView& root) {
    const CGRect bounds = root.bounds();
    const UIEdgeInsets safe = root.safeAreaInsets();
    // Grows with the screen only up to 390 points less the margins, so a wide window shows a
    // centred sheet and not one stretched across it.
    const CGFloat width = std::min(bounds.size.width - 2 * sheetMargin, CGFloat(390) - 2 * sheetMargin);
    const CGFloat header = layoutHeader(width, sheetHeaderInset, sheetHeaderInset);
    std::size_t line = 0;
    CGFloat y = 0;
    std::shared_ptr<UIAlertAction> cancel;
    for (const auto& action : displayedActions()) {
        // The cancel button lives in cancelPanel_, so it takes no line and adds nothing to the
        // height of the list.
        if (action->style() == UIAlertActionStyle::cancel) {
            cancel = action;
            continue;
        }
        // No line above the first button when there is no header.
        if (line < separators_.size())
            separators_[line++]->setFrame({0, y, width, (y > 0 || header > 0) ? hairline : 0});
        if (auto button = buttonFor(*action)) button->setFrame({0, y, width, sheetButtonHeight});
        y += sheetButtonHeight;
    }
    const CGFloat x = std::round(bounds.midX() - width / 2);
    // Positions are worked out from the bottom up. Say the bounds end at 800, the lower inset is
    // 34, the margin 8 and a button 57 high: bottom is 766, the cancel panel starts at 709, and
    // the main panel ends at 701.
    CGFloat bottom = bounds.maxY() - std::max(safe.bottom, sheetMargin);
    if (cancelPanel_) {
        cancelPanel_->setFrame({x, bottom - sheetButtonHeight, width, sheetButtonHeight});
        if (cancel)
            if (auto button = buttonFor(*cancel)) button->setFrame({0, 0, width, sheetButtonHeight});
        bottom -= sheetButtonHeight + sheetMargin;
    }
    // What is left between the bottom reached so far and the top of the safe area, less one
    // margin.
    const CGFloat maximum = bottom - safe.top - sheetMargin;
    const CGFloat height = placeActionsArea(width, header, y, maximum);
    panel_->setFrame({x, bottom - height, width, height});
    // Without header and buttons the panel has no height, as with a lone cancel action, and is
    // hidden so that only the cancel panel shows.
    panel_->setHidden(height == 0);
}

}  // namespace ui
