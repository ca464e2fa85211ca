// Showing, updating and hiding the pop view, with its entrance, exit and action animations.
#include "Presentation/SharedElements/PopView/PopView.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

using Options = ui::UIViewAnimationOptions;

void PopView::resetAnimations() {
    ui::CATransaction::begin();
    layer()->removeAllAnimations();
    ui::CATransaction::commit();
    setTransform(ui::CGAffineTransform::identity());
    shouldBounce_ = false;
}

void PopView::prepareToShow(PopViewDirection direction, const std::shared_ptr<ui::UIView>& in) {
    direction_ = direction;
    containerView_ = in;
}

void PopView::show(const std::string& value, PopViewDirection direction, ui::CGFloat maxWidth,
                   const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
                   std::optional<double> duration) {
    resetAnimations();
    attributedText_.reset();
    text = value;
    accessibilityLabel = value;
    maxWidth_ = maxWidth;
    if (customView_) customView_->removeFromSuperview();
    customView_ = nullptr;
    prepareToShow(direction, in);
    setFrom(from);
    showNow(duration);
}

void PopView::show(const ui::NSAttributedString& value, PopViewDirection direction, ui::CGFloat maxWidth,
                   const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
                   std::optional<double> duration) {
    resetAnimations();
    text.reset();
    attributedText_ = value;
    accessibilityLabel = value.string();
    maxWidth_ = maxWidth;
    if (customView_) customView_->removeFromSuperview();
    customView_ = nullptr;
    prepareToShow(direction, in);
    setFrom(from);
    showNow(duration);
}

void PopView::show(const std::shared_ptr<ui::UIView>& view, PopViewDirection direction,
                   const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
                   std::optional<double> duration) {
    resetAnimations();
    text.reset();
    attributedText_.reset();
    maxWidth_ = view->frame().width();
    if (customView_) customView_->removeFromSuperview();
    customView_ = view;
    addSubview(view);
    prepareToShow(direction, in);
    setFrom(from);
    showNow(duration);
}

void PopView::show(declarative::View rootView, PopViewDirection direction,
                   const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
                   const std::shared_ptr<ui::UIViewController>& parent, std::optional<double> duration) {
    resetAnimations();
    text.reset();
    attributedText_.reset();
    auto hosting = declarative::UIHostingController::make(std::move(rootView));
    auto& hosted = *hosting->view();
    hosted.setBackgroundColor(ui::UIColor::clear());
    hosted.setFrame({hosted.frame().origin, hosted.intrinsicContentSize()});
    maxWidth_ = hosted.frame().width();
    if (customView_) customView_->removeFromSuperview();
    customView_ = hosting->view();
    if (parent) parent->addChild(hosting);
    addSubview(customView_);
    hosting->didMoveToParentViewController(parent.get());
    hosted.layoutIfNeeded();
    prepareToShow(direction, in);
    setFrom(from);
    hostingController_ = hosting;
    showNow(duration);
}

void PopView::addToContainer() {
    auto container = containerView();
    if (!container) return;
    if (backgroundMask_ && shouldShowMask) container->addSubview(backgroundMask_);
    container->addSubview(shared_from_this());
}

void PopView::showNow(std::optional<double> duration) {
    isAnimating_ = true;
    if (dismissTimer_) dismissTimer_->invalidate();
    setNeedsLayout();
    auto weak = weakSelf();
    auto ended = [weak, duration](bool) {
        if (auto self = weak.lock()) self->entranceEnded(duration);
    };
    performEntranceAnimation([ended] { ended(true); });
}

void PopView::performEntranceAnimation(std::function<void()> completion) {
    auto self = std::static_pointer_cast<PopView>(shared_from_this());
    auto mask = backgroundMask_;
    auto done = [completion](bool) {
        if (completion) completion();
    };
    switch (entranceAnimation) {
        case PopViewEntranceAnimation::scale:
            setTransform(ui::CGAffineTransform::scale(0, 0));
            addToContainer();
            ui::UIView::animate(
                animationIn, delayIn, 0.8, 1.25, Options::beginFromCurrentState,
                [self, mask] {
                    self->setTransform(ui::CGAffineTransform::identity());
                    if (mask) mask->setAlpha(1);
                },
                done);
            break;
        case PopViewEntranceAnimation::transition: {
            auto container = containerView();
            const ui::CGRect bounds = container ? container->frame() : ui::CGRect{};
            ui::CGPoint shift{0, bounds.height() - from_.minY()};
            if (direction_ == PopViewDirection::up) shift = {0, -from_.minY()};
            if (direction_ == PopViewDirection::left) shift = {from_.minX(), 0};
            if (direction_ == PopViewDirection::right) shift = {bounds.width() - from_.minX(), 0};
            setTransform(ui::CGAffineTransform::scale(0.6, 0.6).translatedBy(shift.x, shift.y));
            addToContainer();
            ui::UIView::animate(
                animationIn, delayIn, 0.6, 1.5, Options::beginFromCurrentState,
                [self] { self->setTransform(ui::CGAffineTransform::identity()); }, done);
            break;
        }
        case PopViewEntranceAnimation::fadeIn:
            addToContainer();
            setAlpha(0);
            ui::UIView::animate(
                animationIn, delayIn, Options::beginFromCurrentState,
                [self, mask] {
                    self->setAlpha(1);
                    if (mask) mask->setAlpha(1);
                },
                done);
            break;
        case PopViewEntranceAnimation::custom:
            addToContainer();
            // Without its handler a custom entrance is none.
            if (entranceAnimationHandler) {
                entranceAnimationHandler(completion);
            } else if (completion) {
                completion();
            }
            break;
        case PopViewEntranceAnimation::none:
            addToContainer();
            if (completion) completion();
            break;
    }
}

void PopView::entranceEnded(std::optional<double> duration) {
    if (customView_) customView_->layoutIfNeeded();
    if (auto container = containerView()) {
        if (tapRemove_) ui::addGestureRecognizer(container, tapRemove_);
        if (swipe_) ui::addGestureRecognizer(container, swipe_);
    }
    if (appearHandler) appearHandler(*this);
    if (startActionAnimationOnShow) startActionAnimation();
    isAnimating_ = false;
    if (!duration) return;
    auto weak = weakSelf();
    dismissTimer_ = foundation::Timer::scheduledTimer(*duration, false, [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->hide(false, nullptr);
    });
}

}  // namespace zova
