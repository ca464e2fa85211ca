/*
 * Builds a scrolling column from a vertical stack view and keeps three things in step: the stack's
 * minimum height, the content inset and the position of an optional placeholder. make() has to be
 * used for a working container, since the constructor alone neither adds the stack nor creates the
 * spacer constraint. Inset and bounce changes both end in updateSpacerConstant(), while additions
 * and index checks go through insertionIndex(), which keeps the placeholder last. Layout finally
 * copies the stack's size into the scroll view's content size.
 */
#include "Presentation/SharedElements/StackViewContainer/StackViewContainer.hpp"

#include <algorithm>

#include "ui/UIColor.hpp"

namespace zova {

StackViewContainer::StackViewContainer(const ui::CGRect& frame) : TPKeyboardAvoidingScrollView(frame) {}

std::shared_ptr<StackViewContainer> StackViewContainer::make(const ui::CGRect& frame) {
    auto view = std::make_shared<StackViewContainer>(frame);
    // Observing takes the shared pointer, which does not exist yet while the constructor runs.
    view->avoidance().observe(view, true);
    view->build();
    return view;
}

// The structure screens expect: a vertical stack filling the width, at least as tall as the
// visible area through the spacer constraint (low priority, so content taller than that
// grows the stack), a placeholder that takes the room left over, a white background and the
// automatic inset adjustment.
void StackViewContainer::build() {
    setBackgroundColor(ui::UIColor::white());
    setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::automatic);
    stackView_->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The spacer constraint, not the content's own height, decides while the content is short.
    stackView_->setContentHuggingPriority(ui::layoutPriority::fittingSizeLevel,
                                          ui::NSLayoutConstraintAxis::vertical);
    addSubview(stackView_);
    additionalSpaceHeightEqualConstraint_ = stackView_->heightAnchor().constraintEqualTo(heightAnchor());
    additionalSpaceHeightEqualConstraint_->setPriority(ui::layoutPriority::defaultLow);
    ui::NSLayoutConstraint::activate({stackView_->topAnchor().constraintEqualTo(topAnchor()),
                                      stackView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                      stackView_->widthAnchor().constraintEqualTo(widthAnchor()),
                                      additionalSpaceHeightEqualConstraint_});
    // The placeholder is created here but not arranged; it enters the stack only through
    // setPlaceholderShown(true).
    placeholderView_ = ui::UIView::make();
    placeholderView_->setBackgroundColor(ui::UIColor::clear());
    placeholderView_->setContentHuggingPriority(ui::layoutPriority::fittingSizeLevel,
                                                ui::NSLayoutConstraintAxis::vertical);
    updateSpacerConstant();
}

void StackViewContainer::setShouldBounceAlways(bool bounce) {
    shouldBounceAlways_ = bounce;
    updateSpacerConstant();
}

void StackViewContainer::updateSpacerConstant() {
    // Without the constraint there is nothing to adjust; build() calls this again once it has been
    // made.
    if (!additionalSpaceHeightEqualConstraint_) return;
    auto inset = contentInset();
    auto taken = inset.top + inset.bottom;
    // For an 800 point high view with insets of 20 and 30, the constant is -50 and the stack is
    // 750 high, which exactly fills the visible area. With bouncing it is -49 and 751, one point
    // too tall to fit, so the content can scroll.
    additionalSpaceHeightEqualConstraint_->setConstant(shouldBounceAlways_ ? 1 - taken : -taken);
}

void StackViewContainer::setContentInset(ui::UIEdgeInsets inset) {
    // The base class stores the inset first, because updateSpacerConstant() reads it back through
    // contentInset().
    TPKeyboardAvoidingScrollView::setContentInset(inset);
    updateSpacerConstant();
    verticalScrollIndicatorInsets.top = inset.top;
}

bool StackViewContainer::pointInside(ui::CGPoint point) const {
    // A negative offset means the empty inset area above the content is visible. At an offset of
    // -20, a touch at y = -15 becomes -35 and falls above the bounds, while one at y = 5 becomes
    // -15 and stays inside. Offsets of zero or more change nothing.
    if (shouldAvoidContentInsetTouches) point.y += std::min<ui::CGFloat>(contentOffset().y, 0);
    return TPKeyboardAvoidingScrollView::pointInside(point);
}

void StackViewContainer::layoutSubviews() {
    TPKeyboardAvoidingScrollView::layoutSubviews();
    // The content is the stack view (the platform scroll view has no content layout guide).
    if (auto size = stackView_->frame().size; size != contentSize()) setContentSize(size);
}

bool StackViewContainer::isPlaceholderShown() const {
    return placeholderView_ && placeholderView_->superview();
}

void StackViewContainer::setPlaceholderShown(bool shown) {
    if (!placeholderView_ || shown == isPlaceholderShown()) return;
    if (shown)
        stackView_->insertArrangedSubview(placeholderView_, insertionIndex());
    else
        placeholderView_->removeFromSuperview();
}

// The end of the column for callers: with three rows and a shown placeholder the count is 4 and
// the result 3, so a new row lands before the placeholder. With it hidden the result is the plain
// count, which is also where setPlaceholderShown() inserts it.
std::size_t StackViewContainer::insertionIndex() const {
    auto count = stackView_->arrangedSubviews().size();
    return isPlaceholderShown() && count > 0 ? count - 1 : count;
}

std::ptrdiff_t StackViewContainer::arrangedIndex(const std::shared_ptr<ui::UIView>& view) const {
    const auto& arranged = stackView_->arrangedSubviews();
    auto found = std::ranges::find(arranged, view);
    return found == arranged.end() ? -1 : found - arranged.begin();
}

void StackViewContainer::addArrangedView(const std::shared_ptr<ui::UIView>& view) {
    stackView_->insertArrangedSubview(view, insertionIndex());
}

void StackViewContainer::removeArrangedView(const std::shared_ptr<ui::UIView>& view) {
    view->removeFromSuperview();
}

void StackViewContainer::insertArrangedView(const std::shared_ptr<ui::UIView>& view, std::size_t index) {
    // An index past the last allowed position is ignored, so a view is never inserted behind the
    // placeholder; an index equal to insertionIndex() appends.
    if (index > insertionIndex()) return;
    stackView_->insertArrangedSubview(view, index);
}

// A replacement that is arranged already trades places with the view.
void StackViewContainer::replaceArrangedView(const std::shared_ptr<ui::UIView>& view,
                                             const std::shared_ptr<ui::UIView>& replacement) {
    auto index = arrangedIndex(view);
    if (index < 0 || view == replacement) return;
    auto other = arrangedIndex(replacement);
    if (other < 0) {
        // The replacement takes the view's index and pushes the view one place down, after which
        // the view is removed and the later rows return to their old indices.
        stackView_->insertArrangedSubview(replacement, std::size_t(index));
        view->removeFromSuperview();
        return;
    }
    // Removal goes from high to low and insertion from low to high, so the indices stay valid.
    // Swapping B and D in A B C D (low 1, high 3) leaves A C, then gives A D C, then A D C B.
    auto [low, high] = std::minmax(index, other);
    auto first = stackView_->arrangedSubviews()[std::size_t(low)];
    auto second = stackView_->arrangedSubviews()[std::size_t(high)];
    stackView_->removeArrangedSubview(second);
    stackView_->removeArrangedSubview(first);
    stackView_->insertArrangedSubview(second, std::size_t(low));
    stackView_->insertArrangedSubview(first, std::size_t(high));
}

void StackViewContainer::removeAllArrangedViews() {
    // A copy, because the loop changes the stack's own list while walking it. The placeholder is
    // skipped and stays arranged if it was shown.
    auto arranged = stackView_->arrangedSubviews();
    for (const auto& view : arranged) {
        if (view == placeholderView_) continue;
        stackView_->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
}

std::shared_ptr<ui::UIView> StackViewContainer::makeSpacer(ui::CGFloat height,
                                                           ui::UILayoutPriority priority) {
    auto spacer = ui::UIView::make({{0, 0}, {0, height}});
    spacer->setBackgroundColor(ui::UIColor::clear());
    auto constraint = spacer->heightAnchor().constraintEqualToConstant(height);
    constraint->setPriority(priority);
    constraint->setActive(true);
    return spacer;
}

std::shared_ptr<ui::UIView> StackViewContainer::loadFromNib() {
    auto self = shared_from_this();
    // A container that has subviews counts as built already and is returned unchanged.
    if (!subviews().empty()) return self;
    auto built = make(frame());
    built->autoresizingMask = autoresizingMask;
    built->setTranslatesAutoresizingMaskIntoConstraints(translatesAutoresizingMaskIntoConstraints());
    // Constraints that name this container must name the built one instead; other items, including
    // a missing second item, pass through as they are.
    auto swap = [&](ui::LayoutItem* item) -> ui::LayoutItem* { return item == this ? built.get() : item; };
    for (const auto& constraint : constraints()) {
        built->addConstraint(ui::NSLayoutConstraint::make(
            swap(constraint->firstItem()), constraint->firstAttribute(), constraint->relation(),
            swap(constraint->secondItem()), constraint->secondAttribute(), constraint->multiplier(),
            constraint->constant()));
    }
    return built;
}

}  // namespace zova
