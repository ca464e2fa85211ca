/*
 * Shows one page at a time and turns to a neighbour by animation or by a finger drag. pages_ holds
 * at most the shown page, incoming_ the one being brought in, and offset_ how far the shown page
 * has moved; layoutPages turns these into frames. Both kinds of turn store their ending in
 * finishTurn_ and call animateOffset, whose completion reaches completeTurnNow, which runs that
 * ending. A new drag and setViewControllers both call completeTurnNow first, so the page state has
 * settled before it changes again.
 */
#include "ui/UIPageViewController.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "PageRootView.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace ui {
namespace {

// How much of a drag past the last page the pages follow.
constexpr CGFloat rubberBand = 0.3;

}  // namespace

// Negative spacing is raised to 0, so pages never overlap at rest.
UIPageViewController::UIPageViewController(TransitionStyle style, NavigationOrientation orientation,
                                           CGFloat interPageSpacing)
    : style_(style), orientation_(orientation), spacing_(std::max(CGFloat(0), interPageSpacing)) {}

UIPageViewController::~UIPageViewController() = default;

void UIPageViewController::loadView() {
    // Needs a shared_ptr owner already in place, because shared_from_this throws without one.
    auto self = std::static_pointer_cast<UIPageViewController>(shared_from_this());
    auto root = std::make_shared<PageRootView>(UIScreen::main()->bounds(), self);
    setView(root);
    // The controller owns pan_, so a strong pointer in its handler would form a cycle and keep
    // both alive.
    std::weak_ptr<UIPageViewController> weak = self;
    pan_ = std::make_shared<UIPanGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
        if (auto strong = weak.lock()) strong->handlePan(static_cast<UIPanGestureRecognizer&>(recognizer));
    });
    addGestureRecognizer(root, pan_);
    // Pages set before the view existed became children without their views being added, so the
    // views join here. incoming_ needs no such step, because both routes that set it require a
    // loaded view.
    for (const auto& page : pages_) root->addSubview(page->view());
    root->setNeedsLayout();
}

CGFloat UIPageViewController::pageLength() const {
    auto root = viewIfLoaded();
    if (!root) return 0;
    return orientation_ == NavigationOrientation::horizontal ? root->bounds().size.width
                                                             : root->bounds().size.height;
}

// The incoming page sits one page length plus the spacing to its side of the shown one. With
// length 320, spacing 20, offset_ -100 and side 1, the shown page is at -100 and the incoming one
// at 240.
void UIPageViewController::layoutPages() {
    auto root = viewIfLoaded();
    if (!root) return;
    const CGRect bounds = root->bounds();
    auto place = [&](const std::shared_ptr<UIViewController>& page, CGFloat along) {
        if (!page) return;
        CGRect frame = bounds;
        if (orientation_ == NavigationOrientation::horizontal)
            frame.origin.x += along;
        else
            frame.origin.y += along;
        page->view()->setFrame(frame);
    };
    if (!pages_.empty()) place(pages_.front(), offset_);
    place(incoming_, offset_ + CGFloat(incomingSide_) * (pageLength() + spacing_));
}

// Follows UIKit's containment order: child first, then its view, then the did-move call; uninstall
// goes the opposite way. Before the root view is loaded the view step is skipped, and loadView
// makes up for it.
void UIPageViewController::install(const std::shared_ptr<UIViewController>& page) {
    if (page->parent().get() != this) addChild(page);
    if (auto root = viewIfLoaded()) {
        if (page->view()->superview() != root) root->addSubview(page->view());
    }
    page->didMoveToParentViewController(this);
}

void UIPageViewController::uninstall(const std::shared_ptr<UIViewController>& page) {
    // A page that another container has adopted in the meantime is left alone, so its new parent
    // keeps it.
    if (!page || page->parent().get() != this) return;
    page->willMoveToParentViewController(nullptr);
    if (auto view = page->viewIfLoaded()) view->removeFromSuperview();
    page->removeFromParent();
}

void UIPageViewController::setIncoming(std::shared_ptr<UIViewController> page, int side) {
    if (incoming_ == page && incomingSide_ == side) return;
    // The shown page cannot also be its own neighbour.
    if (!pages_.empty() && page == pages_.front()) page = nullptr;
    // The old neighbour leaves before the new one is stored. This also covers the same page
    // changing sides: it is removed and then installed afresh.
    if (incoming_) uninstall(incoming_);
    incoming_ = std::move(page);
    incomingSide_ = side;
    if (incoming_) install(incoming_);
}

void UIPageViewController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                              NavigationDirection direction, bool animated,
                                              Completion completion) {
    // Only the first controller is used; an empty list leaves no page shown.
    auto next = controllers.empty() ? nullptr : controllers.front();
    // A turn in progress ends where it was going before this one starts.
    if (dragging_ && pan_) {
        // Under UIKit's rules, disabling a recognizer in mid-gesture cancels it. That leads to the
        // cancelled case of handlePan, which clears dragging_ and stores an ending for
        // completeTurnNow to run below.
        pan_->setEnabled(false);
        pan_->setEnabled(true);
    }
    completeTurnNow();
    const bool same = next && !pages_.empty() && pages_.front() == next;
    // Without animation, a loaded view and two different pages there is nothing to slide, so the
    // change happens at once and completion runs before this method returns.
    if (!animated || !isViewLoaded() || pages_.empty() || !next || same) {
        auto old = pages_;
        pages_.clear();
        for (const auto& page : old)
            if (page != next) uninstall(page);
        if (next) {
            pages_.push_back(next);
            install(next);
        }
        offset_ = 0;
        layoutPages();
        if (completion) completion(true);
        return;
    }
    const int side = direction == NavigationDirection::forward ? 1 : -1;
    setIncoming(next, side);
    layoutPages();
    // The swap waits for the end of the slide, so both pages stay installed while they can be
    // seen. The same-page case has returned above, so setIncoming has kept next and incoming_ is
    // not null here.
    finishTurn_ = [this, completion = std::move(completion)] {
        auto old = pages_;
        pages_ = {incoming_};
        incoming_ = nullptr;
        for (const auto& page : old) uninstall(page);
        offset_ = 0;
        animating_ = false;
        layoutPages();
        if (completion) completion(true);
    };
    // A forward turn with length 320 and spacing 20 moves to -340, which puts the incoming page at
    // -340 + 340 = 0. Resetting offset_ to 0 after the swap therefore causes no jump.
    animateOffset(-CGFloat(side) * (pageLength() + spacing_));
}

void UIPageViewController::animateOffset(CGFloat target) {
    animating_ = true;
    // Each turn gets its own number, and completeTurnNow raises it again. A late completion from a
    // turn that has already landed then fails the comparison and cannot end the turn after it.
    const auto generation = ++turnGeneration_;
    std::weak_ptr<UIPageViewController> weak =
        std::static_pointer_cast<UIPageViewController>(shared_from_this());
    UIView::animate(
        turnDuration, 0, UIViewAnimationOptions::curveEaseOut,
        [&] {
            offset_ = target;
            layoutPages();
        },
        [weak, generation](bool) {
            auto self = weak.lock();
            if (!self || self->turnGeneration_ != generation) return;
            self->completeTurnNow();
        });
}

void UIPageViewController::completeTurnNow() {
    ++turnGeneration_;
    // The member is emptied before the ending runs, so a call back into this method cannot run the
    // same ending twice.
    if (auto finish = std::exchange(finishTurn_, nullptr)) {
        UIView::performWithoutAnimation(finish);
    }
    animating_ = false;
}

void UIPageViewController::handlePan(UIPanGestureRecognizer& pan) {
    auto root = viewIfLoaded();
    if (!root) return;
    const bool horizontal = orientation_ == NavigationOrientation::horizontal;
    const CGPoint translation = pan.translation(root.get());
    const CGFloat along = horizontal ? translation.x : translation.y;
    const CGFloat length = pageLength();
    switch (pan.state()) {
        case UIGestureRecognizerState::began:
            // A finger catching a turn in flight lets it land first.
            completeTurnNow();
            // Returning before dragging_ is set makes the later states of this gesture do nothing,
            // so they do not reach pages_.front() with no page.
            if (pages_.empty()) return;
            dragging_ = true;
            toldDelegate_ = false;
            return;
        case UIGestureRecognizerState::changed: {
            if (!dragging_) return;
            // Movement towards negative coordinates uncovers the page after this one, side 1. At
            // exactly zero the last side is kept, so passing through the start does not drop the
            // neighbour.
            const int side = along < 0 ? 1 : (along > 0 ? -1 : incomingSide_);
            // The data source is asked when the side flips, and again on each move for as long as
            // there is no neighbour.
            if (side != 0 && (side != incomingSide_ || !incoming_)) {
                std::shared_ptr<UIViewController> neighbour;
                if (auto source = dataSource.lock()) {
                    neighbour = side > 0 ? source->viewControllerAfter(*this, pages_.front())
                                         : source->viewControllerBefore(*this, pages_.front());
                }
                setIncoming(neighbour, side);
                if (incoming_)
                    if (auto listener = delegate.lock()) {
                        listener->willTransitionTo(*this, {incoming_});
                        toldDelegate_ = true;
                    }
            }
            // With a neighbour the pages follow the finger one to one, up to one page length.
            // Without one, a drag of 100 moves the page by only 30.
            offset_ = std::clamp(incoming_ ? along : along * rubberBand, -length, length);
            lastMove_ = CACurrentMediaTime();
            UIView::performWithoutAnimation([&] { layoutPages(); });
            return;
        }
        case UIGestureRecognizerState::ended:
        case UIGestureRecognizerState::cancelled: {
            if (!dragging_) return;
            dragging_ = false;
            const CGPoint velocityPoint = pan.velocity(root.get());
            // A finger that rested before lifting throws nothing.
            const bool rested = CACurrentMediaTime() - lastMove_ > UIPanGestureRecognizer::velocityWindow;
            const CGFloat velocity = pan.state() == UIGestureRecognizerState::ended && !rested
                                         ? (horizontal ? velocityPoint.x : velocityPoint.y)
                                         : 0;
            const int side = incomingSide_;
            // With length 320, a slow release at -170 turns forward and one at -150 slides back; a
            // flick faster than turnVelocity in the same direction turns from either. A cancelled
            // drag always slides back.
            const bool turns = incoming_ && pan.state() == UIGestureRecognizerState::ended &&
                               ((side > 0 && (offset_ < -length / 2 || velocity < -turnVelocity)) ||
                                (side < 0 && (offset_ > length / 2 || velocity > turnVelocity)));
            // Copied now, because the ending replaces pages_ before it tells the delegate which
            // pages were shown earlier.
            const auto previous = pages_;
            const bool told = toldDelegate_;
            std::weak_ptr<UIPageViewControllerDelegate> listener = delegate;
            finishTurn_ = [this, turns, previous, told, listener] {
                if (turns) {
                    pages_ = {incoming_};
                    incoming_ = nullptr;
                    for (const auto& page : previous) uninstall(page);
                } else if (incoming_) {
                    uninstall(incoming_);
                    incoming_ = nullptr;
                }
                offset_ = 0;
                animating_ = false;
                layoutPages();
                if (told)
                    if (auto strong = listener.lock())
                        strong->didFinishAnimating(*this, true, previous, turns);
            };
            animateOffset(turns ? -CGFloat(side) * (length + spacing_) : 0);
            return;
        }
        default:
            return;
    }
}

}  // namespace ui
