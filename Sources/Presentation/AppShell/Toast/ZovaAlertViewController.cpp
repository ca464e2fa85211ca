/*
 * Builds a toast box from lazily created parts and shows it by adding the controller's view
 * straight to a target view. Callers can configure the parts before the view loads, since loading
 * reuses the same objects when it lays them out. show() sets the hidden look, animates to the
 * shown one and, unless told to keep showing, schedules hide(). The animation blocks hold views
 * weakly, while the scheduled dismissal holds the controller itself.
 */
#include "Presentation/AppShell/Toast/ZovaAlertViewController.hpp"

#include <algorithm>
#include <chrono>

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIDevice.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat phoneInset = 24;
constexpr ui::CGFloat padInset = 36;
constexpr ui::CGFloat sideInset = 24;
constexpr ui::CGFloat bottomInset = 32;
constexpr ui::CGFloat stackSpacing = 12;
constexpr ui::CGFloat spacingAfterImage = 24;

// The top and leading room of the box and the stack's top inset: larger on a tablet.
ui::CGFloat deviceInset() {
    return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::pad ? padInset
                                                                                         : phoneInset;
}

std::shared_ptr<ui::UILabel> makeCentredLabel(const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setFont(font);
    label->setTextColor(ThemeManager::listTextColor(Theme::system));
    label->setTextAlignment(ui::NSTextAlignment::center);
    // Zero means no line limit, so long texts wrap and the box grows in height.
    label->setNumberOfLines(0);
    return label;
}

// Sets scale and opacity together, so both directions of the animation share the same two end
// states.
void setShownLook(ui::UIView& box, bool shown) {
    const ui::CGFloat scale = shown ? 1 : ZovaAlertViewController::hiddenScale;
    box.setTransform(ui::CGAffineTransform::scale(scale, scale));
    box.setAlpha(shown ? 1 : ZovaAlertViewController::hiddenAlpha);
}

}  // namespace

// Shared ownership is needed because show() calls shared_from_this() for a timed toast.
std::shared_ptr<ZovaAlertViewController> ZovaAlertViewController::make() {
    return std::make_shared<ZovaAlertViewController>();
}

// A toast whose controller goes while it is still up (a caller that kept it for `hide()` and
// dropped it) takes its view along, so nothing is left covering the screen for good.
ZovaAlertViewController::~ZovaAlertViewController() {
    // Uses only an already loaded view; asking for view() here could build one during destruction.
    if (const auto& view = viewIfLoaded()) view->removeFromSuperview();
}

const std::shared_ptr<ui::UIVisualEffectView>& ZovaAlertViewController::backgroundView() {
    if (!backgroundView_) {
        backgroundView_ = ui::UIVisualEffectView::make(
            ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemThinMaterialDark));
        backgroundView_->layer()->setCornerRadius(10);
        // Clipping makes the blur follow the rounded corners.
        backgroundView_->setClipsToBounds(true);
    }
    return backgroundView_;
}

const std::shared_ptr<ui::UIImageView>& ZovaAlertViewController::imageView() {
    if (!imageView_) {
        imageView_ = ui::UIImageView::make();
        imageView_->setTintColor(ThemeManager::listTextColor(Theme::system));
        imageView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    }
    return imageView_;
}

const std::shared_ptr<ui::UILabel>& ZovaAlertViewController::titleLabel() {
    if (!titleLabel_) titleLabel_ = makeCentredLabel(Fonts::bold(22));
    return titleLabel_;
}

const std::shared_ptr<ui::UILabel>& ZovaAlertViewController::messageLabel() {
    if (!messageLabel_) messageLabel_ = makeCentredLabel(Fonts::regular(15));
    return messageLabel_;
}

void ZovaAlertViewController::setBoxWidth(ui::CGFloat width) {
    // The stored width serves a call made before loading, when setupViews() has yet to create the
    // constraint; a later call updates the live constraint as well.
    boxWidth_ = width;
    if (widthConstraint_) widthConstraint_->setConstant(width);
}

void ZovaAlertViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    setupViews();
}

void ZovaAlertViewController::setupViews() {
    const auto& root = view();
    root->setBackgroundColor(ui::UIColor::clear());
    const auto& box = backgroundView();
    box->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(box);
    const ui::CGFloat inset = deviceInset();
    // The constraint is kept in a member so that setBoxWidth() can still change it after layout.
    // Its priority is lowered before activation, which lets the required side insets win: on a
    // phone, a root 240 wide leaves 240 - 2 * 24 = 192 for the box instead of 220.
    widthConstraint_ = box->widthAnchor().constraintEqualToConstant(boxWidth_);
    // A narrow screen keeps the side room before the width.
    widthConstraint_->setPriority(ui::layoutPriority::defaultHigh);
    auto stack =
        IComponentsFactory::createVerticalStack({imageView(), titleLabel(), messageLabel()}, stackSpacing);
    // Only the gap below the image becomes 24; the title and message stay 12 apart. A stack view
    // gives no room to hidden parts, so a toast without a message closes up.
    stack->setCustomSpacing(spacingAfterImage, imageView());
    stack->setAlignment(ui::UIStackViewAlignment::center);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto& content = box->contentView();
    content->addSubview(stack);
    // Centring mirrors the top and leading minimums onto the bottom and trailing sides, so those
    // need no constraints of their own. The stack is pinned to all four edges of the content view,
    // which lets the texts set the box height; a 220 box leaves them 220 - 2 * 24 = 172 in width.
    ui::NSLayoutConstraint::activate({
        box->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        box->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        widthConstraint_,
        box->topAnchor().constraintGreaterThanOrEqualTo(root->topAnchor(), inset),
        box->leadingAnchor().constraintGreaterThanOrEqualTo(root->leadingAnchor(), inset),
        stack->leadingAnchor().constraintEqualTo(content->leadingAnchor(), sideInset),
        stack->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -sideInset),
        stack->topAnchor().constraintEqualTo(content->topAnchor(), inset),
        stack->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -bottomInset),
    });
}

void ZovaAlertViewController::show(const std::shared_ptr<ui::UIView>& target, double duration,
                                   bool keepsShowing) {
    // These two styles matter only to a modal presentation; the code below attaches the view as a
    // subview instead.
    modalPresentationStyle = ui::UIModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::UIModalTransitionStyle::crossDissolve;
    // The first access loads the view and so runs setupViews(), which must happen before layout
    // and animation.
    const auto& root = view();
    root->isUserInteractionEnabled = false;
    if (target) {
        target->addSubview(root);
        // The target's bounds are used, not its frame, because a subview is placed in its parent's
        // own coordinates.
        root->setFrame(target->bounds());
    }
    // Layout is settled before the animation starts, so only scale and opacity animate and not the
    // box's first placement.
    root->layoutIfNeeded();
    const auto& box = backgroundView();
    // The starting look is set outside the animation block; otherwise there would be no change to
    // animate from.
    setShownLook(*box, false);
    std::weak_ptr<ui::UIView> weakBox = box;
    ui::UIView::animate(animationDuration, [weakBox] {
        if (auto shown = weakBox.lock()) setShownLook(*shown, true);
    });
    // No dismissal is scheduled here and the duration is ignored. Nothing in this method then
    // keeps the controller alive, and its destructor removes the view, so the caller has to hold
    // on to it.
    if (keepsShowing) return;
    // The strong capture keeps the controller alive until the delayed call, even when the caller
    // has dropped it.
    auto self = std::static_pointer_cast<ZovaAlertViewController>(shared_from_this());
    foundation::DispatchQueue::main()->asyncAfter(
        std::chrono::duration_cast<foundation::Duration>(std::chrono::duration<double>(duration)),
        [self] { self->hide(); });
}

void ZovaAlertViewController::hide() {
    const auto& box = backgroundView();
    std::weak_ptr<ui::UIView> weakBox = box;
    // If the view was never loaded this pointer is empty and the completion has nothing to remove.
    std::weak_ptr<ui::UIView> weakRoot = viewIfLoaded();
    ui::UIView::animate(
        animationDuration,
        [weakBox] {
            if (auto shown = weakBox.lock()) setShownLook(*shown, false);
        },
        [weakRoot](bool) {
            if (auto root = weakRoot.lock()) root->removeFromSuperview();
        });
}

}  // namespace zova
