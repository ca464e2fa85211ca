#include <algorithm>
#include <unordered_set>
#include <vector>

#include "LayoutEngine.hpp"
#include "LayoutEngineState.hpp"
#include "LayoutScheduler.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {

void UIView::setNeedsLayout() {
    if (needsLayout_) return;
    auto self = weak_from_this().lock();
    if (!self) return;  // being made or destroyed
    needsLayout_ = true;
    LayoutScheduler::shared().viewNeedsLayout(self);
}

void UIView::layoutIfNeeded() {
    // Constraint changes anywhere in the tree may move this subtree: solve first, then lay out
    // until nothing more is marked.
    for (int round = 0; round < 8; ++round) {
        LayoutEngine::shared().solveIfNeeded();
        layoutSubtreeIfNeeded();
        if (!LayoutEngine::shared().needsSolve()) break;
    }
}

void UIView::layoutSubtreeIfNeeded() {
    refreshSafeArea();
    if (needsUpdateConstraints_) {
        needsUpdateConstraints_ = false;
        updateConstraints();
    }
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSubviews();
    }
    auto children = subviews_;
    for (const auto& child : children) child->layoutSubtreeIfNeeded();
}

void UIView::layoutSubviews() {
    // Auto Layout's part: the subviews it places take their solved frames (through bounds and
    // centre, so transforms stay as they are).
    LayoutEngine& engine = LayoutEngine::shared();
    engine.solveIfNeeded();
    for (const auto& child : subviews_) {
        if (child->translates_ || !engine.contains(*child)) continue;
        const CGRect frame = child->engineFrame();
        const CGPoint anchor = child->layer_->anchorPoint();
        child->setBounds({child->bounds().origin, frame.size});
        child->setCenter({frame.minX() + anchor.x * frame.width(), frame.minY() + anchor.y * frame.height()});
    }
}

CGSize UIView::sizeThatFits(CGSize) const { return bounds().size; }

void UIView::sizeToFit() {
    const CGSize size = sizeThatFits(bounds().size);
    setFrame({frame().origin, size});
}

void UIView::invalidateIntrinsicContentSize() {
    LayoutEngine::shared().intrinsicSizeChanged(*this);
    if (auto parent = superview()) parent->setNeedsLayout();
}

UILayoutPriority UIView::contentHuggingPriority(NSLayoutConstraintAxis axis) const {
    return hugging_[int(axis)];
}
void UIView::setContentHuggingPriority(UILayoutPriority priority, NSLayoutConstraintAxis axis) {
    if (hugging_[int(axis)] == priority) return;
    hugging_[int(axis)] = priority;
    invalidateIntrinsicContentSize();
}
UILayoutPriority UIView::contentCompressionResistancePriority(NSLayoutConstraintAxis axis) const {
    return compression_[int(axis)];
}
void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, NSLayoutConstraintAxis axis) {
    if (compression_[int(axis)] == priority) return;
    compression_[int(axis)] = priority;
    invalidateIntrinsicContentSize();
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
    if (translates == translates_) return;
    translates_ = translates;
    LayoutEngine::shared().translationModeChanged(*this);
    setNeedsLayout();
    if (auto parent = superview()) parent->setNeedsLayout();
}

void UIView::addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    if (constraint) constraint->setActive(true);
}
void UIView::addConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    NSLayoutConstraint::activate(constraints);
}
void UIView::removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
    if (constraint) constraint->setActive(false);
}
void UIView::removeConstraints(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints) {
    NSLayoutConstraint::deactivate(constraints);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> UIView::constraints() const {
    // The active constraints installed here: those whose items' nearest common view is this one.
    auto owner = [](const LayoutItem* item) -> const UIView* {
        return item ? item->owningLayoutView() : nullptr;
    };
    auto commonView = [&](const NSLayoutConstraint& c) -> const UIView* {
        const UIView* a = owner(c.firstItem());
        const UIView* b = owner(c.secondItem());
        if (!b || a == b) return a;
        for (const UIView* v = a; v; v = v->superview_.lock().get())
            if (b->isDescendant(*v)) return v;
        return nullptr;
    };
    std::vector<std::shared_ptr<NSLayoutConstraint>> result;
    std::unordered_set<const NSLayoutConstraint*> seen;
    std::vector<const UIView*> stack{this};
    while (!stack.empty()) {
        const UIView* view = stack.back();
        stack.pop_back();
        std::vector<LayoutItem*> items{const_cast<UIView*>(view)};
        for (const auto& guide : view->guides_) items.push_back(guide.get());
        for (LayoutItem* item : items)
            for (NSLayoutConstraint* c : item->engineState().constraints)
                if (seen.insert(c).second && commonView(*c) == this) result.push_back(c->shared_from_this());
        for (const auto& child : view->subviews_) stack.push_back(child.get());
    }
    return result;
}

void UIView::updateConstraintsIfNeeded() {
    if (needsUpdateConstraints_) {
        needsUpdateConstraints_ = false;
        updateConstraints();
    }
    for (const auto& child : subviews_) child->updateConstraintsIfNeeded();
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) const {
    return systemLayoutSizeFitting(targetSize, layoutPriority::fittingSizeLevel,
                                   layoutPriority::fittingSizeLevel);
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontalFittingPriority,
                                       UILayoutPriority verticalFittingPriority) const {
    auto& self = const_cast<UIView&>(*this);
    self.updateConstraintsIfNeeded();
    return LayoutEngine::shared().fittingSize(self, targetSize, horizontalFittingPriority,
                                              verticalFittingPriority);
}

void UIView::addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    if (!guide || guide->owningView_ == this) return;
    if (UIView* previous = guide->owningView_) previous->removeLayoutGuide(guide);
    guide->owningView_ = this;
    guides_.push_back(guide);
}

void UIView::removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
    if (!guide || guide->owningView_ != this) return;
    guide->endConstraints();
    guide->owningView_ = nullptr;
    std::erase(guides_, guide);
}

// MARK: Margins and the safe area

UIEdgeInsets UIView::layoutMargins() const {
    return margins_.resolved(effectiveUserInterfaceLayoutDirection());
}

void UIView::setLayoutMargins(UIEdgeInsets margins) {
    const bool rtl = effectiveUserInterfaceLayoutDirection() == UIUserInterfaceLayoutDirection::rightToLeft;
    setDirectionalLayoutMargins(
        rtl ? NSDirectionalEdgeInsets{margins.top, margins.right, margins.bottom, margins.left}
            : NSDirectionalEdgeInsets{margins.top, margins.left, margins.bottom, margins.right});
}

void UIView::setDirectionalLayoutMargins(NSDirectionalEdgeInsets margins) {
    if (margins == margins_) return;
    margins_ = margins;
    if (marginsGuide_) LayoutEngine::shared().refreshGuide(*marginsGuide_);
    layoutMarginsDidChange();
    setNeedsLayout();
}

UILayoutGuide& UIView::layoutMarginsGuide() {
    if (!marginsGuide_) {
        marginsGuide_ = UILayoutGuide::make();
        marginsGuide_->kind_ = UILayoutGuide::Kind::layoutMargins;
        marginsGuide_->identifier = "UIViewLayoutMarginsGuide";
        addLayoutGuide(marginsGuide_);
    }
    return *marginsGuide_;
}

UILayoutGuide& UIView::safeAreaLayoutGuide() {
    if (!safeAreaGuide_) {
        safeAreaGuide_ = UILayoutGuide::make();
        safeAreaGuide_->kind_ = UILayoutGuide::Kind::safeArea;
        safeAreaGuide_->identifier = "UIViewSafeAreaLayoutGuide";
        addLayoutGuide(safeAreaGuide_);
    }
    return *safeAreaGuide_;
}

void UIView::setControllerSafeAreaInsets(UIEdgeInsets insets) {
    if (insets == controllerSafeArea_) return;
    controllerSafeArea_ = insets;
    setNeedsLayout();
}

namespace {

CGFloat clampInset(CGFloat value, CGFloat limit) { return std::clamp(value, 0.0, std::max(0.0, limit)); }

// The part of the window's insets that overlaps `view`.
UIEdgeInsets windowInsetsOver(const UIView& view, const UIWindow& window) {
    const CGRect safe = window.bounds().inset(window.windowSafeAreaInsets());
    const CGRect rect = view.convert(view.bounds(), &window);
    return {clampInset(safe.minY() - rect.minY(), rect.height()),
            clampInset(safe.minX() - rect.minX(), rect.width()),
            clampInset(rect.maxY() - safe.maxY(), rect.height()),
            clampInset(rect.maxX() - safe.maxX(), rect.width())};
}

// What `parent`'s unsafe edges (its insets `outer`) cover of `child`.
UIEdgeInsets insetsInheritedFrom(const UIView& parent, UIEdgeInsets outer, const UIView& child) {
    const CGRect outerBounds = parent.bounds();
    const CGRect rect = child.convert(child.bounds(), &parent);
    return {clampInset(outerBounds.minY() + outer.top - rect.minY(), rect.height()),
            clampInset(outerBounds.minX() + outer.left - rect.minX(), rect.width()),
            clampInset(rect.maxY() - (outerBounds.maxY() - outer.bottom), rect.height()),
            clampInset(rect.maxX() - (outerBounds.maxX() - outer.right), rect.width())};
}

}  // namespace

UIEdgeInsets UIView::safeAreaInsets() const {
    auto window = this->window();
    if (!window) return {};
    if (window.get() == this) return window->windowSafeAreaInsets() + controllerSafeArea_;
    // The views from here up to the window, and the highest of them that a view controller
    // adds insets to. Without one, the window's insets are all there is.
    std::vector<const UIView*> chain;
    std::size_t highest = 0;
    bool added = false;
    for (const UIView* v = this; v && v != window.get(); v = v->superview_.lock().get()) {
        if (v->controllerSafeArea_ != UIEdgeInsets{}) {
            highest = chain.size();
            added = true;
        }
        chain.push_back(v);
    }
    if (!added) return windowInsetsOver(*this, *window);
    // From there down, each view inherits what its superview's unsafe edges cover of it, plus
    // its own additions.
    UIEdgeInsets insets = windowInsetsOver(*chain[highest], *window) + chain[highest]->controllerSafeArea_;
    for (std::size_t i = highest; i-- > 0;)
        insets = insetsInheritedFrom(*chain[i + 1], insets, *chain[i]) + chain[i]->controllerSafeArea_;
    return insets;
}

void UIView::refreshSafeArea() {
    const UIEdgeInsets insets = safeAreaInsets();
    if (insets == appliedSafeArea_) return;
    appliedSafeArea_ = insets;
    if (safeAreaGuide_) LayoutEngine::shared().refreshGuide(*safeAreaGuide_);
    if (marginsGuide_ && insetsLayoutMarginsFromSafeArea) LayoutEngine::shared().refreshGuide(*marginsGuide_);
    safeAreaInsetsDidChange();
    setNeedsLayout();
}

}  // namespace ui
