#include "Presentation/SharedElements/Popup/PopupViewController.hpp"

#include <algorithm>
#include <cmath>

#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

std::shared_ptr<ui::UIBlurEffect> backgroundBlur() {
    return ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemUltraThinMaterial);
}

void pinToEdges(ui::UIView& view, ui::UIView& container) {
    ui::NSLayoutConstraint::activate({view.topAnchor().constraintEqualTo(container.topAnchor()),
                                      view.bottomAnchor().constraintEqualTo(container.bottomAnchor()),
                                      view.leadingAnchor().constraintEqualTo(container.leadingAnchor()),
                                      view.trailingAnchor().constraintEqualTo(container.trailingAnchor())});
}

}  // namespace

PopupViewController::PopupViewController(std::shared_ptr<ui::UIViewController> content)
    : contentViewController(std::move(content)) {}

ui::CGFloat PopupViewController::screenHeight() { return ui::UIScreen::main()->bounds().height(); }

void PopupViewController::viewDidLoad() {
    ui::UIViewController::viewDidLoad();
    layOut();
    blurView->setEffect(nullptr);
    dimView->setBackgroundColor(ui::UIColor::black().withAlphaComponent(0.1));
    dimView->setAlpha(0);
    popupContainer->setTransform(ui::CGAffineTransform::translation(0, screenHeight()));
    popupContainer->setAlpha(0);
    auto self = std::static_pointer_cast<PopupViewController>(shared_from_this());
    auto tap = std::make_shared<ui::UITapGestureRecognizer>();
    tap->addTarget(self, &PopupViewController::backgroundTapped);
    ui::addGestureRecognizer(dimView, tap);
    auto pan = std::make_shared<ui::UIPanGestureRecognizer>();
    pan->addTarget(self, &PopupViewController::handlePan);
    pan->delegate = std::static_pointer_cast<ui::UIGestureRecognizerDelegate>(self);
    ui::addGestureRecognizer(popupContainer, pan);
}

// The backdrop fills the screen; the card is centred, at most 420 wide and 20 inside each side.
void PopupViewController::layOut() {
    const auto& root = view();
    root->setBackgroundColor(ui::UIColor::clear());
    for (const auto& layer : {std::static_pointer_cast<ui::UIView>(blurView), dimView, popupContainer}) {
        layer->setTranslatesAutoresizingMaskIntoConstraints(false);
        root->addSubview(layer);
    }
    pinToEdges(*blurView, *root);
    pinToEdges(*dimView, *root);
    ui::NSLayoutConstraint::activate(
        {popupContainer->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
         popupContainer->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
         popupContainer->widthAnchor().constraintLessThanOrEqualToConstant(maximumWidth),
         popupContainer->leadingAnchor().constraintGreaterThanOrEqualTo(root->leadingAnchor(), sideMargin),
         popupContainer->trailingAnchor().constraintLessThanOrEqualTo(root->trailingAnchor(), -sideMargin)});
    addChild(contentViewController);
    const auto& content = contentViewController->view();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    popupContainer->addSubview(content);
    pinToEdges(*content, *popupContainer);
    contentViewController->didMoveToParentViewController(this);
}

void PopupViewController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    ui::UIView::animate(entranceDuration, 0, springDamping, 0, {}, [this] {
        blurView->setEffect(backgroundBlur());
        dimView->setAlpha(1);
        popupContainer->setAlpha(1);
        popupContainer->setTransform(ui::CGAffineTransform::identity());
    });
}

void PopupViewController::dismissPopup(std::function<void()> completion) {
    std::weak_ptr<ui::UIViewController> weak = shared_from_this();
    ui::UIView::animate(
        exitDuration,
        [this] {
            blurView->setEffect(nullptr);
            dimView->setAlpha(0);
            popupContainer->setAlpha(0);
            popupContainer->setTransform(ui::CGAffineTransform::translation(0, screenHeight()));
        },
        [weak, completion = std::move(completion)](bool) {
            auto self = weak.lock();
            if (!self) return;
            self->dismiss(false, completion);
        });
}

void PopupViewController::backgroundTapped(ui::UITapGestureRecognizer&) { dismissPopup(); }

void PopupViewController::showBackground(ui::CGFloat alpha) {
    dimView->setAlpha(alpha);
    blurView->setAlpha(alpha);
}

void PopupViewController::handlePan(ui::UIPanGestureRecognizer& recognizer) {
    const auto height = screenHeight();
    const auto t = recognizer.translation(view().get()).y;
    if (recognizer.state() == ui::UIGestureRecognizerState::changed) {
        popupContainer->setTransform(ui::CGAffineTransform::translation(0, std::max<ui::CGFloat>(t, 0)));
        const auto progress = t / height;
        showBackground(progress <= 0 ? 1 : 1 - std::min<ui::CGFloat>(progress, 1));
    } else if (recognizer.state() == ui::UIGestureRecognizerState::ended) {
        const auto v = recognizer.velocity(view().get()).y;
        if (t > height * 0.5 || v > closingVelocity) {
            dismissPopup();
            return;
        }
        ui::UIView::animate(returnDuration, 0, springDamping, 0, {}, [this] {
            popupContainer->setTransform(ui::CGAffineTransform::identity());
            showBackground(1);
        });
    }
}

bool PopupViewController::gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) {
    auto* pan = dynamic_cast<ui::UIPanGestureRecognizer*>(&recognizer);
    if (!pan) return true;
    const auto velocity = pan->velocity(popupContainer.get());
    return std::abs(velocity.x) < std::abs(velocity.y);
}

}  // namespace zova
