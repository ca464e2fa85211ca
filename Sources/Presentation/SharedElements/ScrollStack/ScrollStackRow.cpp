/*
 * Builds a row in two steps, construction and then setupPostInit, and keeps its constraints in
 * line with the stack's axis. The content is pinned to the layout margins guide and the separator
 * to the row's own edges, so row insets move the one and not the other. Sizing runs as a loop: the
 * controller's answer can become a width or height constraint on the content, and a layout that
 * changes the row's size queues the question again. Taps are filtered by shouldReceive before
 * handleTap sees them, while the touch overrides drive highlighting separately.
 */
#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"

#include <algorithm>

#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIControl.hpp"
#include "ui/UITouch.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

using ui::NSLayoutAttribute;
using ui::NSLayoutConstraintAxis;

// Works only when the object is also a UIView that sits directly in a row; otherwise the call does
// nothing. The colours are read from the row at each call, so a background colour changed during a
// press shows on release.
void ScrollStackRowHighlightable::setIsHighlighted(bool highlighted) {
    auto* view = dynamic_cast<ui::UIView*>(this);
    if (!view) return;
    auto row = std::dynamic_pointer_cast<ScrollStackRow>(view->superview());
    if (!row) return;
    row->setBackgroundColor(highlighted ? row->rowHighlightColor() : row->rowBackgroundColor());
}

ScrollStackRow::ScrollStackRow(std::shared_ptr<ui::UIView> view,
                               std::shared_ptr<ui::UIViewController> controller,
                               const std::shared_ptr<ScrollStack>& stack)
    : stack_(stack),
      rowHighlightColor_(ScrollStack::defaultRowHighlightColor()),
      rowBackgroundColor_(ScrollStack::defaultRowColor()),
      controller_(std::move(controller)),
      contentView_(std::move(view)) {
    // Without a stack the row keeps the default colours and padding, and its separator counts as
    // visible.
    if (stack) {
        rowPadding_ = stack->rowPadding();
        isSeparatorHidden_ = stack->isSeparatorHidden();
    }
}

std::shared_ptr<ScrollStackRow> ScrollStackRow::make(std::shared_ptr<ui::UIView> view,
                                                     const std::shared_ptr<ScrollStack>& stack) {
    auto row = std::make_shared<ScrollStackRow>(std::move(view), nullptr, stack);
    row->setupPostInit();
    return row;
}

std::shared_ptr<ScrollStackRow> ScrollStackRow::make(std::shared_ptr<ui::UIViewController> controller,
                                                     const std::shared_ptr<ScrollStack>& stack) {
    // Read before the controller is moved into the row below. A null controller gives a null view,
    // and setupPostInit then leaves the row empty.
    auto view = controller ? controller->view() : nullptr;
    auto row = std::make_shared<ScrollStackRow>(std::move(view), std::move(controller), stack);
    row->setupPostInit();
    return row;
}

std::optional<std::size_t> ScrollStackRow::index() const {
    auto owner = stack();
    if (!owner) return std::nullopt;
    return owner->indexOfRow(*this);
}

// The views must be in the row before their constraints are activated, since an active constraint
// needs a common ancestor for both of its items. That is why both addSubview calls come before the
// didUpdate steps.
void ScrollStackRow::setupPostInit() {
    if (!contentView_) return;
    // Keeps the margins at what setRowInsets gives, with no safe area added to them.
    insetsLayoutMarginsFromSafeArea = false;
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    // A view that is added again may still sit in an older row. That row can tell from the view's
    // superview, which is what forgetContentMovedElsewhere looks at.
    contentView_->removeFromSuperview();
    addSubview(contentView_);
    addSubview(separatorView_);
    applyControllerSize();
    didUpdateContentViewContraints();
    didUpdateSeparatorViewContraintsIfNeeded();
    didUpdateSeparatorAxis();
    // Runs once the constraints exist, so the stack's padding and separator insets reach their
    // constants directly.
    applyParentStackAttributes();
    // Matters when the stack is gone, because applyParentStackAttributes then returns before it
    // touches the separator.
    separatorView_->setHidden(isSeparatorHidden_);
}

// Taking the two views out drops the constraints that tie them to the row, so both sets have to be
// put back. The padding constraints are created anew, while the separator's are kept and switched
// on again by didUpdateSeparatorAxis. That call still uses the old separator axis;
// applyParentStackAttributes then turns it if the stack's axis has changed.
void ScrollStackRow::rebuildForStackAxis() {
    if (!contentView_) return;
    contentView_->removeFromSuperview();
    addSubview(contentView_);
    separatorView_->removeFromSuperview();
    addSubview(separatorView_);
    applyControllerSize();
    didUpdateContentViewContraints();
    didUpdateSeparatorViewContraintsIfNeeded();
    didUpdateSeparatorAxis();
    applyParentStackAttributes();
    separatorView_->setHidden(isSeparatorHidden_);
}

// Overwrites colours, padding, insets and separator visibility that were set on this row alone.
// Since rebuildForStackAxis ends here too, such settings are also lost when the row is rebuilt;
// the tap handler is kept.
void ScrollStackRow::applyParentStackAttributes() {
    auto owner = stack();
    if (!owner) return;
    setRowInsets(owner->rowInsets());
    setRowPadding(owner->rowPadding());
    setRowBackgroundColor(owner->rowBackgroundColor);
    setRowHighlightColor(owner->rowHighlightColor);
    updateSeparatorAxisForStack();
    setSeparatorInsets(owner->separatorInsets());
    separatorView_->setBackgroundColor(owner->separatorColor());
    separatorView_->setThickness(owner->separatorThickness());
    separatorView_->setImage(owner->separatorImage());
    setSeparatorHidden(owner->hideSeparators());
}

void ScrollStackRow::updateSeparatorAxisForStack() {
    auto owner = stack();
    if (!owner) return;
    const auto axis = owner->axis() == NSLayoutConstraintAxis::vertical ? NSLayoutConstraintAxis::horizontal
                                                                        : NSLayoutConstraintAxis::vertical;
    // A row starts with a horizontal separator, so under a vertical stack the first call already
    // stops here and no extra layout pass is forced.
    if (axis == separatorAxis_) return;
    separatorAxis_ = axis;
    didUpdateSeparatorViewContraintsIfNeeded();
    didUpdateSeparatorAxis();
    layoutIfNeeded();
}

void ScrollStackRow::didUpdateContentViewContraints() {
    if (!contentView_) return;
    // The old set is switched off first; otherwise two sets, possibly with different constants,
    // would pin the same edges.
    if (paddingConstraints_) {
        ui::NSLayoutConstraint::deactivate({paddingConstraints_->top, paddingConstraints_->left,
                                            paddingConstraints_->bottom, paddingConstraints_->right});
    }
    auto& guide = layoutMarginsGuide();
    auto& content = *contentView_;
    ConstraintsHolder holder{
        .top = content.topAnchor().constraintEqualTo(guide.topAnchor(), rowPadding_.top),
        .left = content.leadingAnchor().constraintEqualTo(guide.leadingAnchor(), rowPadding_.left),
        .bottom = content.bottomAnchor().constraintEqualTo(guide.bottomAnchor(), rowPadding_.bottom),
        .right = content.trailingAnchor().constraintEqualTo(guide.trailingAnchor(), rowPadding_.right),
    };
    // One step below required (1000), so when the row's height and the content's height cannot
    // both hold, the layout gives up this edge instead of facing a conflict between required
    // constraints.
    holder.bottom->setPriority(999);
    ui::NSLayoutConstraint::activate({holder.top, holder.left, holder.bottom, holder.right});
    paddingConstraints_ = std::move(holder);
}

void ScrollStackRow::didUpdateSeparatorViewContraintsIfNeeded() {
    // Created once and kept for the row's life. Constraints made from anchors start inactive, so
    // nothing is pinned until didUpdateSeparatorAxis chooses the edges.
    if (separatorConstraints_) return;
    auto& separator = *separatorView_;
    separatorConstraints_ = ConstraintsHolder{
        .top = separator.topAnchor().constraintEqualTo(topAnchor()),
        .left = separator.leadingAnchor().constraintEqualTo(leadingAnchor()),
        .bottom = separator.bottomAnchor().constraintEqualTo(bottomAnchor()),
        .right = separator.trailingAnchor().constraintEqualTo(trailingAnchor()),
    };
}

void ScrollStackRow::didUpdateSeparatorAxis() {
    if (!separatorConstraints_) return;
    const bool vertical = separatorAxis_ == NSLayoutConstraintAxis::vertical;
    auto& held = *separatorConstraints_;
    // One edge is always left open so that the separator can keep its own thickness: the top for a
    // horizontal line, the leading edge for a vertical one. Pinning all four would stretch it over
    // the whole row.
    held.top->setActive(vertical);
    held.left->setActive(!vertical);
    held.bottom->setActive(true);
    held.right->setActive(true);
    didUpdateSeparatorInsets();
}

void ScrollStackRow::didUpdateSeparatorInsets() {
    if (!separatorConstraints_) return;
    auto& held = *separatorConstraints_;
    if (separatorAxis_ == NSLayoutConstraintAxis::horizontal) {
        // The bottom constraint serves both axes, so a value left from a vertical separator is
        // cleared here. The right one is cleared in the other branch for the same reason.
        held.bottom->setConstant(0);
        held.left->setConstant(separatorInsets_.left);
        // Negative because a positive constant would push the edge outside the row. With left and
        // right insets of 16 in a row 320 wide, the line runs from 16 to 304.
        held.right->setConstant(-separatorInsets_.right);
    } else {
        held.top->setConstant(separatorInsets_.top);
        held.bottom->setConstant(-separatorInsets_.bottom);
        held.right->setConstant(0);
    }
}

void ScrollStackRow::setRowBackgroundColor(ui::UIColor color) {
    rowBackgroundColor_ = std::move(color);
    setBackgroundColor(rowBackgroundColor_);
}

void ScrollStackRow::setSeparatorInsets(ui::UIEdgeInsets insets) {
    separatorInsets_ = insets;
    didUpdateSeparatorInsets();
}

void ScrollStackRow::setSeparatorHidden(bool hidden) {
    isSeparatorHidden_ = hidden;
    separatorView_->setHidden(hidden);
}

// Before the constraints exist only the value is stored, and didUpdateContentViewContraints reads
// it when it builds them. After that the constants change in place and no constraint is recreated.
void ScrollStackRow::setRowPadding(ui::UIEdgeInsets padding) {
    rowPadding_ = padding;
    if (!paddingConstraints_) return;
    paddingConstraints_->top->setConstant(padding.top);
    paddingConstraints_->left->setConstant(padding.left);
    paddingConstraints_->bottom->setConstant(padding.bottom);
    paddingConstraints_->right->setConstant(padding.right);
}

void ScrollStackRow::setHidden(bool hidden) {
    // Must be read before the base call, after which the two values would be equal. A repeated
    // call with the same value leaves the separator's alpha alone.
    const bool changed = hidden != isHidden();
    ui::UIView::setHidden(hidden);
    if (changed) separatorView_->setAlpha(hidden ? 0 : 1);
}

void ScrollStackRow::removeFromStackView() {
    // The content may already belong to another row, and detaching it then would empty that row.
    if (contentView_ && contentView_->superview().get() == this) contentView_->removeFromSuperview();
    contentView_ = nullptr;
    controller_ = nullptr;
    // This only ends the arranging; the row remains a subview until removeFromSuperview below.
    if (auto owner = stack()) owner->stackView()->removeArrangedSubview(shared_from_this());
    removeFromSuperview();
}

void ScrollStackRow::forgetContentMovedElsewhere() {
    // Content that has no superview at all counts as moved too. Only the pointers are dropped, and
    // the view itself is not touched.
    if (!contentView_ || contentView_->superview().get() == this) return;
    contentView_ = nullptr;
    controller_ = nullptr;
}

void ScrollStackRow::applyControllerSize() {
    auto* sizing = dynamic_cast<ScrollStackContainableController*>(controller_.get());
    auto owner = stack();
    if (!sizing || !owner) return;
    const auto answer = sizing->sizeForAxis(owner->axis(), *this, *owner);
    // No answer leaves the present size constraints as they are, and so does customSize below.
    if (!answer) return;
    switch (answer->kind) {
        case ScrollStackControllerSize::Kind::fixed:
            setupRowToFixedValue(answer->extent);
            break;
        case ScrollStackControllerSize::Kind::fitLayoutForAxis:
            setupRowSizeToFitLayout();
            break;
        case ScrollStackControllerSize::Kind::customSize:
            break;
    }
}

// Removes width and height constraints on the content itself, whoever added them; those whose
// first item is a subview stay. Both callers have checked that contentView_ is set. Matches are
// collected first, so the list is not changed while it is being walked.
void ScrollStackRow::removeSizeConstraints(bool width, bool height) {
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> taken;
    for (const auto& constraint : contentView_->constraints()) {
        if (constraint->firstItem() != contentView_.get()) continue;
        const auto attribute = constraint->firstAttribute();
        if ((width && attribute == NSLayoutAttribute::width) ||
            (height && attribute == NSLayoutAttribute::height))
            taken.push_back(constraint);
    }
    contentView_->removeConstraints(taken);
}

void ScrollStackRow::setupRowToFixedValue(ui::CGFloat extent) {
    auto owner = stack();
    if (!owner || !contentView_) return;
    // Only the extent along the axis is fixed, and the other one follows from the edge
    // constraints. An extent of 80 becomes a height of 80 in a vertical stack and a width of 80 in
    // a horizontal one. Older size constraints along the axis go before the new one is activated,
    // or the two would conflict.
    if (owner->axis() == NSLayoutConstraintAxis::vertical) {
        removeSizeConstraints(true, true);
        contentView_->heightAnchor().constraintEqualToConstant(extent)->setActive(true);
    } else {
        removeSizeConstraints(true, false);
        contentView_->widthAnchor().constraintEqualToConstant(extent)->setActive(true);
        removeSizeConstraints(false, true);
    }
    // The stack view measures its rows again.
    if (auto arranging = superview()) {
        arranging->invalidateIntrinsicContentSize();
        arranging->setNeedsLayout();
    }
}

void ScrollStackRow::setupRowSizeToFitLayout() {
    auto owner = stack();
    if (!owner || !contentView_) return;
    // Measured without the size constraints this row gave earlier; they stay while the
    // measured size is what the content already has.
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> sizes;
    for (const auto& constraint : contentView_->constraints()) {
        const auto attribute = constraint->firstAttribute();
        if (constraint->firstItem() == contentView_.get() &&
            (attribute == NSLayoutAttribute::width || attribute == NSLayoutAttribute::height))
            sizes.push_back(constraint);
    }
    // Left active, an earlier fixed height of 80 would be measured as 80 again, and the row could
    // never follow its content.
    ui::NSLayoutConstraint::deactivate(sizes);
    const bool vertical = owner->axis() == NSLayoutConstraintAxis::vertical;
    // The layout's own "as large as it gets" (a finite value the solver can subtract from).
    constexpr ui::CGFloat greatest = ui::UIView::layoutFittingExpandedSize.height;
    // Across the axis the stack's extent is required; along it the low fitting priority lets the
    // content settle at its natural extent.
    const ui::CGSize measured =
        vertical ? contentView_->systemLayoutSizeFitting({owner->bounds().width(), greatest},
                                                         ui::layoutPriority::required,
                                                         ui::layoutPriority::fittingSizeLevel)
                 : contentView_->systemLayoutSizeFitting({greatest, owner->bounds().height()},
                                                         ui::layoutPriority::fittingSizeLevel,
                                                         ui::layoutPriority::required);
    // Only the extent along the axis counts: the width is measured at the stack's full width,
    // which the content inside the margins never has.
    const ui::CGSize current = contentView_->frame().size;
    const ui::CGFloat extent = vertical ? measured.height : measured.width;
    // If the content is 80 high and measures 120, a height of 120 takes the place of the old
    // constraints. If it measures 80, the old ones are switched back on and no new layout is
    // requested.
    if (extent != (vertical ? current.height : current.width)) {
        setupRowToFixedValue(extent);
    } else {
        ui::NSLayoutConstraint::activate(sizes);
    }
}

void ScrollStackRow::layoutSubviews() {
    ui::UIView::layoutSubviews();
    if (!dynamic_cast<ScrollStackContainableController*>(controller_.get())) return;
    // Asked again only when the row's size moved, so the answer's own constraint change does
    // not keep asking.
    if (bounds().size == lastRequestedSize_) return;
    // Stored before the request is queued, so more layout passes at the same size do not queue it
    // again. It is empty at first, so the first layout always asks.
    lastRequestedSize_ = bounds().size;
    // Deferred because changing size constraints here would disturb the layout pass that is still
    // running. The weak pointer keeps the queued block from prolonging the row's life.
    foundation::DispatchQueue::main()->async(
        [weak = std::weak_ptr<ScrollStackRow>(std::static_pointer_cast<ScrollStackRow>(shared_from_this()))] {
            if (auto row = weak.lock()) row->applyControllerSize();
        });
}

// Created on first request, so a row that is never asked for it carries no recognizer. The row
// must already be owned by a shared_ptr, as it is after make.
const std::shared_ptr<ui::UITapGestureRecognizer>& ScrollStackRow::onTapGestureRecognizer() {
    if (!tap_) {
        auto self = std::static_pointer_cast<ScrollStackRow>(shared_from_this());
        tap_ = std::make_shared<ui::UITapGestureRecognizer>();
        tap_->addTarget(self, &ScrollStackRow::handleTap);
        tap_->delegate = std::static_pointer_cast<ui::UIGestureRecognizerDelegate>(self);
        ui::addGestureRecognizer(self, tap_);
        // Stays off until setOnTapView or the caller turns it on.
        tap_->setEnabled(false);
    }
    return tap_;
}

void ScrollStackRow::setOnTapView(std::function<void(ScrollStackRow&)> handler) {
    onTapView_ = std::move(handler);
    onTapGestureRecognizer()->setEnabled(true);
}

void ScrollStackRow::handleTap(ui::UITapGestureRecognizer& /*recognizer*/) {
    // Interaction is checked at the time of the tap, so content that was disabled after the
    // handler was set reports nothing.
    if (contentView_ && contentView_->isUserInteractionEnabled && onTapView_) onTapView_(*this);
}

// Climbs from the deepest view under the touch to the recognizer's view. A label inside a button
// meets the button, a UIControl, on the way and the touch is refused; a label in plain content
// reaches the row and is accepted.
bool ScrollStackRow::shouldReceive(ui::UIGestureRecognizer& recognizer, const ui::UITouch& touch) {
    auto view = recognizer.view();
    if (!view) return false;
    auto hit = view->hitTest(touch.location(view.get()));
    for (auto current = hit; current; current = current->superview()) {
        // Tested before the control check, so the recognizer's own view never counts as a control
        // in the way.
        if (current == view) return true;
        if (std::dynamic_pointer_cast<ui::UIControl>(current)) return false;
    }
    // Also reached when the hit test finds no view, which accepts the touch.
    return true;
}

// Evaluated anew for each touch event, and null means that the row shows no pressed state.
ScrollStackRowHighlightable* ScrollStackRow::highlightableContent() const {
    if (!contentView_ || !contentView_->isUserInteractionEnabled) return nullptr;
    auto* highlightable = dynamic_cast<ScrollStackRowHighlightable*>(contentView_.get());
    return highlightable && highlightable->isHighlightable() ? highlightable : nullptr;
}

void ScrollStackRow::touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    ui::UIView::touchesBegan(touches, event);
    if (auto* content = highlightableContent()) content->setIsHighlighted(true);
}

void ScrollStackRow::touchesMoved(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    ui::UIView::touchesMoved(touches, event);
    auto* content = highlightableContent();
    if (!content || touches.empty()) return;
    // Sliding the finger out of the row clears the highlight and sliding back restores it. Only
    // the first touch of the set counts.
    content->setIsHighlighted(bounds().contains(touches.front()->location(this)));
}

void ScrollStackRow::touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    ui::UIView::touchesEnded(touches, event);
    if (auto* content = highlightableContent()) content->setIsHighlighted(false);
}

void ScrollStackRow::touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) {
    ui::UIView::touchesCancelled(touches, event);
    // A cancelled touch gets no touchesEnded, so the highlight has to be cleared here as well.
    if (auto* content = highlightableContent()) content->setIsHighlighted(false);
}

}  // namespace zova
