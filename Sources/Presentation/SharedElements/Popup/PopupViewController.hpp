#pragma once

#include <functional>
#include <memory>

#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// Shows a content controller as a card centred over the screen, above a blurred and dimmed
// background: the card springs up from below once shown, follows a downward drag (the
// background fading with the distance) and closes when dragged past half the screen or
// flicked down, or when the background is tapped. Present it over the full screen with a
// cross-dissolve; close it with `dismissPopup`.
class PopupViewController : public ui::UIViewController, public ui::UIGestureRecognizerDelegate {
public:
    static constexpr ui::CGFloat maximumWidth = 420, sideMargin = 20;
    static constexpr double entranceDuration = 0.95, exitDuration = 0.35, returnDuration = 0.35;
    static constexpr double springDamping = 0.85;
    // Downward release speed (points per second) that closes the card whatever the distance.
    static constexpr ui::CGFloat closingVelocity = 900;

    explicit PopupViewController(std::shared_ptr<ui::UIViewController> contentViewController);
    static std::shared_ptr<PopupViewController> make(std::shared_ptr<ui::UIViewController> content) {
        return std::make_shared<PopupViewController>(std::move(content));
    }

    const std::shared_ptr<ui::UIViewController> contentViewController;
    const std::shared_ptr<ui::UIVisualEffectView> blurView = ui::UIVisualEffectView::make();
    const std::shared_ptr<ui::UIView> dimView = ui::UIView::make();
    const std::shared_ptr<ui::UIView> popupContainer = ui::UIView::make();

    // Slides the card out, then dismisses without animation and calls `completion`.
    void dismissPopup(std::function<void()> completion = nullptr);
    void backgroundTapped(ui::UITapGestureRecognizer& recognizer);
    void handlePan(ui::UIPanGestureRecognizer& recognizer);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) override;

private:
    void layOut();
    void showBackground(ui::CGFloat alpha);
    static ui::CGFloat screenHeight();
};

}  // namespace zova
