// Hiding the pop view, its attention animations, content updates and its gestures.
#include "Presentation/SharedElements/PopView/PopView.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

using Options = ui::UIViewAnimationOptions;

void PopView::hide(bool forced, std::function<void(bool)> then) {
    if (!forced && isAnimating_) {
        if (then) then(false);
        return;
    }
    resetAnimations();
    isAnimating_ = true;
    if (dismissTimer_) dismissTimer_->invalidate();
    dismissTimer_ = nullptr;
    if (auto container = containerView()) {
        if (tapRemove_) ui::removeGestureRecognizer(*container, tapRemove_);
        if (swipe_) ui::removeGestureRecognizer(*container, swipe_);
    }
    auto self = std::static_pointer_cast<PopView>(shared_from_this());
    auto finish = [self, then] {
        self->removalSteps();
        if (then) then(true);
    };
    if (inBackground_.value_or(false)) {
        finish();
        return;
    }
    performExitAnimation(finish);
}

void PopView::performExitAnimation(std::function<void()> completion) {
    auto self = std::static_pointer_cast<PopView>(shared_from_this());
    auto mask = backgroundMask_;
    auto done = [completion](bool) {
        if (completion) completion();
    };
    switch (exitAnimation) {
        case PopViewExitAnimation::scale:
            setTransform(ui::CGAffineTransform::identity());
            ui::UIView::animate(
                animationOut, delayOut, Options::beginFromCurrentState,
                [self, mask] {
                    self->setTransform(ui::CGAffineTransform::scale(0.0001, 0.0001));
                    if (mask) mask->setAlpha(0);
                },
                done);
            break;
        case PopViewExitAnimation::fadeOut:
            setAlpha(1);
            ui::UIView::animate(
                animationOut, delayOut, Options::beginFromCurrentState,
                [self, mask] {
                    self->setAlpha(0);
                    if (mask) mask->setAlpha(0);
                },
                done);
            break;
        case PopViewExitAnimation::custom:
            // Without its handler a custom exit is none.
            if (exitAnimationHandler) {
                exitAnimationHandler(completion);
            } else if (completion) {
                completion();
            }
            break;
        case PopViewExitAnimation::none:
            if (completion) completion();
            break;
    }
}

void PopView::removalSteps() {
    if (hostingController_) hostingController_->willMoveToParentViewController(nullptr);
    if (customView_) customView_->removeFromSuperview();
    if (hostingController_) hostingController_->removeFromParent();
    customView_ = nullptr;
    dismissActionAnimation(nullptr);
    if (backgroundMask_) backgroundMask_->removeFromSuperview();
    auto keep = shared_from_this();
    removeFromSuperview();
    layer()->removeAllAnimations();
    setTransform(ui::CGAffineTransform::identity());
    setAlpha(1);
    isAnimating_ = false;
    if (dismissHandler) dismissHandler(*this);
}

void PopView::startActionAnimation() {
    using Kind = PopViewActionAnimation::Kind;
    auto self = std::static_pointer_cast<PopView>(shared_from_this());
    const auto& action = actionAnimation;
    const Options repeating = Options::allowUserInteraction | Options::beginFromCurrentState |
                              Options::repeat | Options::autoreverse;
    switch (action.kind) {
        case Kind::bounce: {
            shouldBounce_ = true;
            const ui::CGFloat d = action.first.value_or(8);
            ui::CGPoint move{0, -d};
            if (direction_ == PopViewDirection::down) move = {0, d};
            if (direction_ == PopViewDirection::left) move = {-d, 0};
            if (direction_ == PopViewDirection::right) move = {d, 0};
            bounceStep(ui::CGAffineTransform::translation(move.x, move.y));
            break;
        }
        case Kind::float_: {
            ui::CGFloat dx = action.first.value_or(8), dy = action.second.value_or(8);
            if (direction_ == PopViewDirection::up || direction_ == PopViewDirection::none) dy = -dy;
            if (direction_ == PopViewDirection::left) dx = -dx;
            ui::UIView::animate(actionAnimationIn * 0.5, actionDelayIn, repeating, [self, dx, dy] {
                self->setTransform(ui::CGAffineTransform::translation(dx, dy));
            });
            break;
        }
        case Kind::pulse: {
            const ui::CGFloat s = action.first.value_or(1.1);
            ui::UIView::animate(actionAnimationIn * 0.5, actionDelayIn, repeating,
                                [self, s] { self->setTransform(ui::CGAffineTransform::scale(s, s)); });
            break;
        }
        case Kind::none:
            break;
    }
}

void PopView::bounceStep(ui::CGAffineTransform translation) {
    auto weak = weakSelf();
    auto self = weak.lock();
    const double out = actionAnimationIn / 10;
    ui::UIView::animate(
        out, actionDelayIn,
        Options::allowUserInteraction | Options::beginFromCurrentState | Options::curveEaseIn,
        [self, translation] { self->setTransform(translation); },
        [weak, translation, out](bool finished) {
            auto view = weak.lock();
            if (!finished || !view) return;
            ui::UIView::animate(
                view->actionAnimationIn - out, 0, 0.4, 0.2,
                Options::allowUserInteraction | Options::beginFromCurrentState,
                [view] { view->setTransform(ui::CGAffineTransform::identity()); },
                [weak, translation](bool back) {
                    auto again = weak.lock();
                    if (back && again && again->shouldBounce_) again->bounceStep(translation);
                });
        });
}

void PopView::stopActionAnimation(std::function<void()> completion) {
    dismissActionAnimation(std::move(completion));
}

void PopView::dismissActionAnimation(std::function<void()> completion) {
    shouldBounce_ = false;
    auto self = std::static_pointer_cast<PopView>(shared_from_this());
    ui::UIView::animate(
        actionAnimationOut * 0.5, actionDelayOut, Options::beginFromCurrentState,
        [self] { self->setTransform(ui::CGAffineTransform::identity()); },
        [self, completion = std::move(completion)](bool) {
            self->layer()->removeAllAnimations();
            if (completion) completion();
        });
}

void PopView::updateContent(std::function<void()> apply) {
    apply();
    auto weak = weakSelf();
    stopActionAnimation([weak] {
        auto self = weak.lock();
        if (!self) return;
        ui::UIView::transition(
            self, 0.2, Options::beginFromCurrentState | Options::transitionCrossDissolve,
            [self] {
                self->setup();
                auto path =
                    pathWith(self->frame(), self->frame(), self->direction_, self->arrowSize,
                             self->arrowPosition_, self->arrowRadius, self->borderWidth, self->cornerRadius);
                auto shadow = ui::CABasicAnimation::make("shadowPath");
                shadow->duration = 0.2;
                shadow->toValue = path.cgPath();
                shadow->isRemovedOnCompletion = true;
                self->layer()->add(shadow, "shadowAnimation");
            },
            [weak](bool) {
                if (auto view = weak.lock()) view->startActionAnimation();
            });
    });
}

void PopView::update(const std::string& value) {
    updateContent([this, value] { text = value; });
}

void PopView::update(const ui::NSAttributedString& value) {
    updateContent([this, value] { attributedText_ = value; });
}

void PopView::update(const std::shared_ptr<ui::UIView>& view) {
    updateContent([this, view] { customView_ = view; });
}

void PopView::handleTap(ui::UITapGestureRecognizer&) {
    auto keep = shared_from_this();
    if (shouldDismissOnTap) hide(false, nullptr);
    if (tapHandler) tapHandler(*this);
}

void PopView::handleTapOutside(ui::UITapGestureRecognizer& recognizer) {
    auto keep = shared_from_this();
    if (shouldDismissOnTapOutside) hide(false, nullptr);
    auto container = containerView();
    if (shouldConsiderOriginatingFrameAsPopView && container &&
        from_.contains(recognizer.location(container.get()))) {
        if (tapHandler) tapHandler(*this);
    } else if (tapOutsideHandler) {
        tapOutsideHandler(*this);
    }
}

void PopView::handleSwipeOutside(ui::UISwipeGestureRecognizer&) {
    auto keep = shared_from_this();
    if (shouldDismissOnSwipeOutside) hide(false, nullptr);
    if (swipeOutsideHandler) swipeOutsideHandler(*this);
}

}  // namespace zova
