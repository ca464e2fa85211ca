/*
 * Measures a bubble's content, places it beside a source rectangle and prepares its mask,
 * recognizers and app-state observers. Setting the rectangle runs setup, which measures first,
 * then picks frame and arrow for the direction, and finally applies them to the views. The
 * placement methods read textBounds_ and may narrow bubbleOffset in place, so measuring has to
 * come before them. Setup can run many times on one view, so helper objects are created only when
 * absent.
 */
#include "Presentation/SharedElements/PopView/PopView.hpp"

#include <cmath>

#include "ui/UIApplication.hpp"
#include "ui/UIScrollView.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

PopView::PopView(const ui::CGRect& frame) : ui::UIView(frame) {
    // Zero removes the line limit, so text wraps within the measured width.
    label_->setNumberOfLines(0);
    // The area around the drawn outline has to show what lies behind the view.
    isOpaque = false;
}

PopView::~PopView() = default;  // the observers end with their tokens

// Shared ownership is needed because setupMaskAndRecognizers calls shared_from_this.
std::shared_ptr<PopView> PopView::make(const ui::CGRect& frame) { return std::make_shared<PopView>(frame); }

// The direction is kept as well as forwarded, because the recognizer may not exist until a later
// setup.
void PopView::setSwipeRemoveGestureDirection(ui::UISwipeGestureRecognizerDirection direction) {
    swipeDirection_ = direction;
    if (swipe_) swipe_->direction = direction;
}

void PopView::setFrom(const ui::CGRect& from) {
    from_ = from;
    // Without a container setup returns early, and only the rectangle is stored.
    setup();
}

// The last matching source wins: a custom view over attributed text, and that over plain text. The
// huge box height leaves only the width as a limit.
ui::CGSize PopView::contentSize() const {
    ui::CGSize size;
    const ui::CGSize box{maxWidth_, 1e7};
    if (text) size = ui::NSAttributedString(*text, {.font = font}).boundingRect(box).size;
    if (attributedText_) size = attributedText_->boundingRect(box).size;
    if (customView_) size = customView_->frame().size;
    return size;
}

void PopView::setup() {
    auto container = containerView();
    if (!container) return;
    setBackgroundColor(ui::UIColor::clear());
    const ui::CGFloat sides = 2 * padding + edgeInsets.left + edgeInsets.right + arrowSize.width;
    // Limits the text to the room beside the rectangle. With minX 100, padding 6, no insets and an
    // arrow of 8, sides is 20 and the text gets at most 80.
    if (direction_ == PopViewDirection::left) maxWidth_ = std::min(maxWidth_, from_.minX() - sides);
    if (direction_ == PopViewDirection::right)
        maxWidth_ = std::min(maxWidth_, container->bounds().width() - from_.minX() - from_.width() - sides);
    const ui::CGSize content = contentSize();
    // Rounding outward to whole points keeps fractional text sizes from being clipped.
    textBounds_ =
        ui::CGRect{padding + edgeInsets.left, padding + edgeInsets.top, content.width, content.height}
            .integral();
    ui::CGRect frame;
    // Has to precede the label and custom view frames, because down and right shift textBounds_ to
    // make room for the arrow.
    placeForDirection(frame);
    label_->setFrame(textBounds_);
    applyLabelText();
    if (!label_->superview()) addSubview(label_);
    // Set after the anchor point, since changing the anchor of a placed layer would move the view.
    setFrame(frame);
    if (customView_) customView_->setFrame(textBounds_);
    setupMaskAndRecognizers();
    // The outline depends on the arrow position, so a move alone can require a redraw.
    setNeedsDisplay();
}

// Puts the layer's anchor at the arrow tip, so that scaling grows from or shrinks to the point the
// bubble indicates. An upward bubble 100 wide with its arrow at x 25 gets the anchor (0.25, 1).
void PopView::placeForDirection(ui::CGRect& frame) {
    auto place = [&](std::pair<ui::CGRect, ui::CGPoint> placed) {
        frame = placed.first;
        arrowPosition_ = placed.second;
    };
    switch (direction_) {
        case PopViewDirection::up:
            place(setupVertically());
            layer()->setAnchorPoint({arrowPosition_.x / frame.width(), 1});
            break;
        case PopViewDirection::down:
            place(setupVertically());
            textBounds_.origin.y += arrowSize.height;
            layer()->setAnchorPoint({arrowPosition_.x / frame.width(), 0});
            break;
        case PopViewDirection::left:
            place(setupHorizontally());
            layer()->setAnchorPoint({1, arrowPosition_.y / frame.height()});
            break;
        case PopViewDirection::right:
            place(setupHorizontally());
            // The arrow's height is its length in the pointing direction, so a sideways bubble
            // shifts its text by height, not width.
            textBounds_.origin.x += arrowSize.height;
            layer()->setAnchorPoint({0, arrowPosition_.y / frame.height()});
            break;
        case PopViewDirection::none: {
            const ui::CGFloat width =
                textBounds_.width() + 2 * padding + edgeInsets.left + edgeInsets.right + 2 * borderWidth;
            const ui::CGFloat height =
                textBounds_.height() + 2 * padding + edgeInsets.top + edgeInsets.bottom + 2 * borderWidth;
            // Without an arrow the bubble is centred over the rectangle itself, and then moved
            // inside the container if needed.
            frame = rectContained({from_.midX() - width / 2, from_.midY() - height / 2, width, height});
            arrowPosition_ = {0, 0};
            layer()->setAnchorPoint({0.5, 0.5});
            break;
        }
    }
}

void PopView::setupMaskAndRecognizers() {
    auto container = containerView();
    if (shouldShowMask) {
        if (!backgroundMask_) {
            backgroundMask_ = ui::UIView::make();
            backgroundMask_->setBackgroundColor(maskColor);
        }
        backgroundMask_->setFrame(container->bounds());
    } else if (backgroundMask_) {
        // The mask only leaves the view tree; the object is kept for a later setup that wants it
        // again.
        backgroundMask_->removeFromSuperview();
    }
    auto self = std::static_pointer_cast<PopView>(shared_from_this());
    if (!tap_) {
        tap_ = std::make_shared<ui::UITapGestureRecognizer>();
        tap_->addTarget(self, &PopView::handleTap);
        // Touches still reach the content inside the bubble, such as controls in a custom view.
        tap_->cancelsTouchesInView = false;
        ui::addGestureRecognizer(self, tap_);
    }
    if (shouldDismissOnTapOutside && !tapRemove_) {
        tapRemove_ = std::make_shared<ui::UITapGestureRecognizer>();
        // Unlike tap_, this recognizer gets its target here but is not added to a view in this
        // method.
        tapRemove_->addTarget(self, &PopView::handleTapOutside);
    }
    if (shouldDismissOnSwipeOutside && !swipe_) {
        swipe_ = std::make_shared<ui::UISwipeGestureRecognizer>();
        swipe_->addTarget(self, &PopView::handleSwipeOutside);
        swipe_->direction = swipeDirection_;
    }
    if (!inBackground_ && observers_.empty()) {
        // The view owns the observer tokens, so a strong capture in their callbacks would form a
        // cycle and keep the view alive.
        std::weak_ptr<PopView> weak = self;
        auto center = foundation::NotificationCenter::defaultCenter();
        observers_.push_back(
            center->addObserver(ui::UIApplication::didBecomeActiveNotification, [weak](const auto&) {
                if (auto view = weak.lock()) view->inBackground_ = false;
            }));
        observers_.push_back(
            center->addObserver(ui::UIApplication::willResignActiveNotification, [weak](const auto&) {
                if (auto view = weak.lock()) view->inBackground_ = true;
            }));
    }
}

// Returns the frame in container coordinates and the arrow tip in the bubble's own coordinates.
// The bubble starts centred on the rectangle and is then pushed back from the container's sides.
std::pair<ui::CGRect, ui::CGPoint> PopView::setupVertically() {
    auto container = containerView();
    if (!container) return {};
    const bool up = direction_ == PopViewDirection::up;
    const ui::CGFloat off = up ? -offset : offset;
    const ui::CGFloat width = textBounds_.width() + 2 * padding + edgeInsets.left + edgeInsets.right;
    const ui::CGFloat height =
        textBounds_.height() + 2 * padding + edgeInsets.top + edgeInsets.bottom + arrowSize.height;
    const ui::CGRect bounds = container->bounds(), containerFrame = container->frame();
    ui::CGFloat x = from_.minX() + from_.width() / 2 - width / 2;
    if (x < 0) x = edgeMargin;
    if (constrainInContainerView && x + width > bounds.width()) x = bounds.width() - width - edgeMargin;
    ui::CGFloat y = up ? from_.minY() - height : from_.maxY();
    // An offset beyond half the width would put the tip outside the bubble. At width 100 and
    // corner radius 4, an offset of 60 becomes 42.
    const ui::CGFloat usedArrowOffset =
        std::fabs(arrowOffset) > width / 2 ? width / 2 - 2 * cornerRadius : arrowOffset;
    y += off;
    // Taking x off again keeps the tip on the rectangle after a push. In a container 320 wide, a
    // rectangle centred at 290 and a bubble 100 wide moved to x 220 give arrow x 70.
    ui::CGPoint arrow{from_.minX() + from_.width() / 2 - x - usedArrowOffset, up ? height : 0};
    // Limits the sideways shift by the arrow's place: arrow x 30, offset 40 and arrow width 8
    // leave 22. The result is written to the public field, so callers read the limited value
    // afterwards.
    if (bubbleOffset > 0 && arrow.x < bubbleOffset) {
        bubbleOffset = arrow.x - arrowSize.width;
    } else if (bubbleOffset < 0 && width < std::fabs(bubbleOffset)) {
        bubbleOffset = -(arrow.x - arrowSize.width);
    } else if (bubbleOffset < 0 && x - arrow.x < std::fabs(bubbleOffset)) {
        bubbleOffset = -(arrowSize.width + edgeMargin);
    }
    if (constrainInContainerView) {
        const ui::CGFloat d = x - containerFrame.minX();
        if (bubbleOffset < 0 && d < std::fabs(bubbleOffset)) {
            bubbleOffset = edgeMargin - d;
        } else if (bubbleOffset > 0 && containerFrame.width() - d - width < bubbleOffset) {
            // In a container 320 wide at x 0, a bubble 100 wide at 200 has 20 left on the right,
            // so a shift of 30 becomes 20 less the margin.
            bubbleOffset = containerFrame.width() - d - width - edgeMargin;
        }
    }
    x += bubbleOffset;
    ui::CGRect frame{x, y, width + 2 * borderWidth, height + 2 * borderWidth};
    if (frame.width() > containerFrame.width() && !constrainInContainerView) {
        // A bubble wider than the container is centred and overhangs both sides. At 400 over 320
        // it starts at -40, and the arrow moves 40 to the right to make up for that.
        frame.origin.x = containerFrame.width() / 2 - frame.width() / 2;
        arrow.x += frame.width() / 2 - containerFrame.width() / 2;
    }
    return {frame, arrow};
}

// Mirrors setupVertically with the axes swapped: the arrow lengthens the width, and the limits
// apply to y.
std::pair<ui::CGRect, ui::CGPoint> PopView::setupHorizontally() {
    auto container = containerView();
    if (!container) return {};
    const bool left = direction_ == PopViewDirection::left;
    const ui::CGFloat off = left ? -offset : offset;
    const ui::CGFloat width =
        textBounds_.width() + 2 * padding + edgeInsets.left + edgeInsets.right + arrowSize.height;
    const ui::CGFloat height = textBounds_.height() + 2 * padding + edgeInsets.top + edgeInsets.bottom;
    const ui::CGRect bounds = container->bounds(), containerFrame = container->frame();
    ui::CGFloat x = left ? from_.minX() - width : from_.maxX();
    ui::CGFloat y = from_.minY() + from_.height() / 2 - height / 2;
    if (y < 0) y = edgeMargin;
    // A scroll view is limited by its content height, not its visible height, and this applies
    // even when constrainInContainerView is false.
    if (auto scroll = std::dynamic_pointer_cast<ui::UIScrollView>(container);
        scroll && scroll->contentSize().height < y + height) {
        y = scroll->contentSize().height - height - edgeMargin;
    } else if (y + height > bounds.height() && constrainInContainerView) {
        y = bounds.height() - height - edgeMargin;
    }
    const ui::CGFloat usedArrowOffset =
        std::fabs(arrowOffset) > height / 2 ? height / 2 - 2 * cornerRadius : arrowOffset;
    // A rectangle at y 100 with height 20 and a bubble 40 high give y 90 and arrow y 20, the
    // bubble's middle.
    const ui::CGPoint arrow{left ? width : 0, from_.minY() + from_.height() / 2 - y - usedArrowOffset};
    x += off;
    if (bubbleOffset > 0 && arrow.y < bubbleOffset) {
        bubbleOffset = arrow.y - arrowSize.width;
    } else if (bubbleOffset < 0 && height < std::fabs(bubbleOffset)) {
        bubbleOffset = -(arrow.y - arrowSize.height);
    }
    if (constrainInContainerView) {
        const ui::CGFloat d = y - containerFrame.minY();
        if (bubbleOffset < 0 && d < std::fabs(bubbleOffset)) {
            bubbleOffset = edgeMargin - d;
        } else if (bubbleOffset > 0 && containerFrame.height() - d - height < bubbleOffset) {
            bubbleOffset = containerFrame.height() - d - height - edgeMargin;
        }
    }
    y += bubbleOffset;
    return {{x, y, width + 2 * borderWidth, height + 2 * borderWidth}, arrow};
}

// Returns the rectangle unchanged without a container or when constraining is off. The tests read
// the original rectangle, so the right and bottom checks override the left and top ones. In a
// container 300 wide at 0 with no margin, a width of 400 at x -20 ends at -100, flush with the
// right edge.
ui::CGRect PopView::rectContained(const ui::CGRect& rect) const {
    auto container = containerView();
    if (!container || !constrainInContainerView) return rect;
    const ui::CGRect f = container->frame();
    ui::CGRect moved = rect;
    if (rect.minX() < f.minX()) moved.origin.x = edgeMargin;
    if (rect.minY() < f.minY()) moved.origin.y = edgeMargin;
    if (rect.minX() + rect.width() > f.minX() + f.width())
        moved.origin.x = f.minX() + f.width() - rect.width() - edgeMargin;
    if (rect.minY() + rect.height() > f.minY() + f.height())
        moved.origin.y = f.minY() + f.height() - rect.height() - edgeMargin;
    return moved;
}

}  // namespace zova
