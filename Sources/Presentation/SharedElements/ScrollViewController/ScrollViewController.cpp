/*
 * Stacks child controllers edge to edge in a scroll view that cannot be dragged, and moves between
 * them by animating its offset. push() appends a child and forces a layout pass,
 * viewWillLayoutSubviews() derives the content size and the child frames from the order of
 * viewControllers_, and the slide then scrolls to the new child's frame. The last entry of
 * viewControllers_ is the current screen and also decides the status bar style.
 */
#include "Presentation/SharedElements/ScrollViewController/ScrollViewController.hpp"

#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIView.hpp"

namespace zova {

// Built on first use, so it can be asked for before the view has loaded; later calls return the
// same instance.
const std::shared_ptr<ui::UIScrollView>& ScrollViewController::scrollView() {
    if (!scrollView_) {
        scrollView_ = ui::UIScrollView::make();
        scrollView_->delaysContentTouches = false;
        scrollView_->setScrollEnabled(false);
        scrollView_->showsVerticalScrollIndicator = false;
        scrollView_->showsHorizontalScrollIndicator = false;
        // The children take the safe area themselves.
        scrollView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    }
    return scrollView_;
}

void ScrollViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    const auto& scroll = scrollView();
    scroll->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(scroll);
    ui::NSLayoutConstraint::activate({
        scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scroll->topAnchor().constraintEqualTo(root->topAnchor()),
        scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
}

void ScrollViewController::viewWillLayoutSubviews() {
    ZovaStyledViewController::viewWillLayoutSubviews();
    const auto bounds = view()->bounds();
    const auto width = bounds.size.width;
    const auto height = bounds.size.height;
    // With a 400 by 800 container and three children, vertical content is 400 by 2400 and the
    // third child starts at y = 1600; horizontal content is 1200 by 800 and it starts at x = 800.
    const auto count = static_cast<ui::CGFloat>(viewControllers_.size());
    const bool vertical = direction == Direction::vertical;
    scrollView()->setFrame(bounds);
    scrollView()->setContentSize(vertical ? ui::CGSize{width, height * count}
                                          : ui::CGSize{width * count, height});
    for (std::size_t index = 0; index < viewControllers_.size(); ++index) {
        const auto offset = static_cast<ui::CGFloat>(index);
        const ui::CGPoint origin =
            vertical ? ui::CGPoint{0, height * offset} : ui::CGPoint{width * offset, 0};
        viewControllers_[index]->view()->setFrame({origin, bounds.size});
    }
}

void ScrollViewController::push(const std::shared_ptr<ui::UIViewController>& controller,
                                std::function<void()> completion) {
    // viewDidLoad() puts the scroll view into the hierarchy, so it has to run before a child is
    // laid out there. `controller` must not be null, as it is dereferenced below.
    loadViewIfNeeded();
    if (!viewControllers_.empty()) viewControllers_.back()->view()->endEditing(true);
    viewControllers_.push_back(controller);
    addChild(controller);
    scrollView()->addSubview(controller->view());
    controller->didMoveToParentViewController(this);
    view()->setNeedsLayout();
    // Laying out now gives the new child its final frame before the animation block reads it, so
    // the slide changes the scroll offset and not the frames.
    view()->layoutIfNeeded();
    std::weak_ptr<ScrollViewController> weak =
        std::static_pointer_cast<ScrollViewController>(shared_from_this());
    const double duration =
        direction == Direction::vertical ? verticalSlideDuration : horizontalSlideDuration;
    ui::UIView::animate(
        duration, 0, ui::UIViewAnimationOptions{},
        [weak, controller] {
            auto self = weak.lock();
            if (!self) return;
            // The scroll is not animated by itself because the enclosing block already supplies
            // the duration.
            self->scrollView()->scrollRectToVisible(controller->view()->frame(), false);
            self->setNeedsStatusBarAppearanceUpdate();
            // Makes the child take the container's safe area at once, before the slide ends.
            const auto insets = controller->additionalSafeAreaInsets();
            controller->setAdditionalSafeAreaInsets(self->view()->safeAreaInsets());
            controller->setAdditionalSafeAreaInsets(insets);
        },
        [completion = std::move(completion)](bool) {
            // The completion does not depend on the container still being alive.
            if (completion) foundation::DispatchQueue::main()->async(completion);
        });
}

ui::UIStatusBarStyle ScrollViewController::preferredStatusBarStyle() const {
    if (viewControllers_.empty()) return ui::UIStatusBarStyle::lightContent;
    const auto top = topMostViewController(viewControllers_.back());
    return top ? top->preferredStatusBarStyle() : ui::UIStatusBarStyle::lightContent;
}

}  // namespace zova
