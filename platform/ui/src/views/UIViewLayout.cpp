#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "../animation/LayerGeometryChanges.hpp"
#include "LayoutEngine.hpp"
#include "LayoutEngineState.hpp"
#include "LayoutScheduler.hpp"
#include "ViewTreeGeneration.hpp"
#include "ui/UIView.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

// How many times a view was marked for layout: a layout round that marked none needs no look
// for marked views.
std::uint64_t layoutMarks = 0;

// What `parent`'s unsafe edges (its insets `outer`) cover of `child`.
UIEdgeInsets insetsInheritedFrom(const UIView& parent, UIEdgeInsets outer, const UIView& child);

// A layout of a tree that ran no view's layout and moved, marked or reshaped nothing only
// refreshed safe areas that were already right: until a view is marked, something moves or
// the tree changes, laying that tree out again would do nothing either. Kept for the few roots
// laid out every frame (the windows).
struct QuietLayout {
    const UIView* root = nullptr;
    std::uint64_t marks = 0, geometry = 0, generation = 0;
    friend bool operator==(const QuietLayout&, const QuietLayout&) = default;
};

QuietLayout quietStamp(const UIView& root) {
    return {&root, layoutMarks, layerGeometryChangeCount(), viewTreeGeneration()};
}

std::vector<QuietLayout>& quietLayouts() {
    static std::vector<QuietLayout> layouts;
    return layouts;
}

bool isStillQuiet(const UIView& root) {
    const auto now = quietStamp(root);
    return std::ranges::find(quietLayouts(), now) != quietLayouts().end();
}

void rememberQuiet(const QuietLayout& stamp) {
    constexpr std::size_t remembered = 4;
    auto& layouts = quietLayouts();
    std::erase_if(layouts, [&](const QuietLayout& known) { return known.root == stamp.root; });
    if (layouts.size() >= remembered) layouts.erase(layouts.begin());
    layouts.push_back(stamp);
}

bool subtreeNeedsLayout(const UIView& view) {
    if (view.needsLayout()) return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [](const auto& child) { return subtreeNeedsLayout(*child); });
}

}  // namespace

void UIView::setNeedsLayout() {
    if (needsLayout_) return;
    auto self = weak_from_this().lock();
    if (!self) return;  // being made or destroyed
    needsLayout_ = true;
    ++layoutMarks;
    LayoutScheduler::shared().viewNeedsLayout(self);
}

void UIView::layoutIfNeeded() {
    // Constraint changes anywhere in the tree may move this subtree: solve first, then lay out
    // until nothing more is marked. A view laid out may mark one laid out before it (a wrapping
    // label's new height changes its stack's size, which its container places).
    constexpr int maximumRounds = 8;
    static bool reportedUnsettled = false;
    if (!LayoutEngine::shared().needsSolve() && isStillQuiet(*this)) return;
    const auto before = quietStamp(*this);
    bool settled = false;
    for (int round = 0; round < maximumRounds && !settled; ++round) {
        const std::uint64_t marks = layoutMarks;
        LayoutEngine::shared().solveIfNeeded();
        layoutSubtreeIfNeeded();
        const bool marked = layoutMarks != marks && subtreeNeedsLayout(*this);
        settled = !LayoutEngine::shared().needsSolve() && !marked;
    }
    LayoutScheduler::noteSettled(settled, reportedUnsettled, maximumRounds,
                                 "the rest waits for the run loop's layout pass");
    if (settled && quietStamp(*this) == before) rememberQuiet(before);
}

// The layout pass's walk down a tree. What a view's safe area needs of its ancestors (the
// window, and the highest view below it that a view controller adds insets to) is found once
// at the top and handed down instead of being looked for again from every view, as long as
// no view has moved and no addition has changed since (a layout may do either; then it is
// looked for again).
class ViewTree {
public:
    struct Ancestry {
        const UIWindow* window = nullptr;
        const UIView* highestAdding = nullptr;
        std::optional<std::uint64_t> generation;  // none: not known yet
        // The superview's safe area when the superview is the highest view with additions or
        // lies below it: a view then inherits from its superview alone, and the walk up to
        // the highest view (converting at every step) is not needed.
        std::optional<UIEdgeInsets> superviewInsets;
    };

    static void layOut(UIView& view, Ancestry above) {
        std::shared_ptr<UIWindow> found;
        Ancestry here = above;
        if (here.generation != viewTreeGeneration()) {
            found = view.window();
            here = {found.get(), highestAdding(view, found.get()), viewTreeGeneration(), std::nullopt};
        } else if (!here.highestAdding && &view != here.window &&
                   view.controllerSafeArea_ != UIEdgeInsets{}) {
            here.highestAdding = &view;
        }
        if (above.superviewInsets && here.superviewInsets && here.window && &view != here.window) {
            if (auto superview = view.superview_.lock())
                applySafeArea(view, insetsInheritedFrom(*superview, *here.superviewInsets, view) +
                                        view.controllerSafeArea_);
            else
                refreshSafeArea(view, here.window, here.highestAdding);
        } else {
            refreshSafeArea(view, here.window, here.highestAdding);
        }
        // The view lies at or below the highest view with additions whenever there is one (the
        // top of a walk that starts below it too): its subviews inherit from it alone.
        here.superviewInsets = here.highestAdding ? std::optional(view.appliedSafeArea_) : std::nullopt;
        if (view.needsUpdateConstraints_) {
            view.needsUpdateConstraints_ = false;
            view.updateConstraints();
        }
        if (view.needsLayout_) {
            view.needsLayout_ = false;
            view.layoutSubviews();
        }
        auto children = view.subviews_;
        for (const auto& child : children) layOut(*child, here);
    }

    // The highest view from `view` up to the window (not the window) that a view controller
    // adds insets to; nullptr for none.
    static const UIView* highestAdding(const UIView& view, const UIWindow* window) {
        const UIView* highest = nullptr;
        std::shared_ptr<UIView> up;
        for (const UIView* v = &view; v && v != window; v = (up = v->superview_.lock()).get())
            if (v->controllerSafeArea_ != UIEdgeInsets{}) highest = v;
        return highest;
    }

    static UIEdgeInsets safeAreaInsets(const UIView& view, const UIWindow* window,
                                       const UIView* highestAdding);
    static void refreshSafeArea(UIView& view, const UIWindow* window, const UIView* highestAdding);
    static void applySafeArea(UIView& view, UIEdgeInsets insets);
};

void UIView::layoutSubtreeIfNeeded() { ViewTree::layOut(*this, {}); }

void UIView::layoutSubviews() {
    // Auto Layout's part: the subviews it places take their solved frames (through bounds and
    // centre, so transforms stay as they are).
    LayoutEngine& engine = LayoutEngine::shared();
    engine.solveIfNeeded();
    for (const auto& child : subviews_) {
        if (child->translates_ || !engine.contains(*child)) continue;
        const CGRect frame = child->engineFrame();
        const CGPoint anchor = child->layer_->anchorPoint();
        engine.setApplyingFrames(true);
        child->setBounds({child->bounds().origin, frame.size});
        child->setCenter({frame.minX() + anchor.x * frame.width(), frame.minY() + anchor.y * frame.height()});
        engine.setApplyingFrames(false);
    }
}

CGSize UIView::sizeThatFits(CGSize) const { return bounds().size; }

void UIView::sizeToFit() {
    const CGSize size = sizeThatFits(bounds().size);
    setFrame({frame().origin, size});
}

void UIView::setArrangedFrame(std::optional<CGRect> frame) { LayoutEngine::shared().arrange(*this, frame); }

std::optional<CGSize> UIView::engineIntrinsicContentSize() const {
    return LayoutEngine::shared().measuredIntrinsicSize(*this);
}

CGSize UIView::arrangedFittingSize(const ArrangedOffer& offer) const {
    auto& self = const_cast<UIView&>(*this);
    self.updateConstraintsIfNeeded();
    return LayoutEngine::shared().arrangedFittingSize(self, offer);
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
    ++viewTreeGeneration();  // what a layout walk knows of the additions above a view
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

UIEdgeInsets ViewTree::safeAreaInsets(const UIView& view, const UIWindow* window, const UIView* highest) {
    if (!window) return {};
    if (window == &view) return window->windowSafeAreaInsets() + view.controllerSafeArea_;
    // Without a view controller's additions, the window's insets are all there is.
    if (!highest) return windowInsetsOver(view, *window);
    // From the highest view with additions down, each view inherits what its superview's
    // unsafe edges cover of it, plus its own additions.
    std::vector<const UIView*> chain;
    for (const UIView* v = &view; v != highest; v = v->superview_.lock().get()) {
        if (!v) return safeAreaInsets(view, window, highestAdding(view, window));  // not above after all
        chain.push_back(v);
    }
    UIEdgeInsets insets = windowInsetsOver(*highest, *window) + highest->controllerSafeArea_;
    const UIView* above = highest;
    for (auto it = chain.rbegin(); it != chain.rend(); above = *it++)
        insets = insetsInheritedFrom(*above, insets, **it) + (*it)->controllerSafeArea_;
    return insets;
}

UIEdgeInsets UIView::safeAreaInsets() const {
    const auto window = this->window();
    return ViewTree::safeAreaInsets(*this, window.get(), ViewTree::highestAdding(*this, window.get()));
}

void ViewTree::refreshSafeArea(UIView& view, const UIWindow* window, const UIView* highestAdding) {
    applySafeArea(view, safeAreaInsets(view, window, highestAdding));
}

void ViewTree::applySafeArea(UIView& view, UIEdgeInsets insets) {
    if (insets == view.appliedSafeArea_) return;
    view.appliedSafeArea_ = insets;
    if (view.safeAreaGuide_) LayoutEngine::shared().refreshGuide(*view.safeAreaGuide_);
    if (view.marginsGuide_ && view.insetsLayoutMarginsFromSafeArea)
        LayoutEngine::shared().refreshGuide(*view.marginsGuide_);
    view.safeAreaInsetsDidChange();
    view.setNeedsLayout();
}

void UIView::refreshSafeArea() {
    const auto window = this->window();
    ViewTree::refreshSafeArea(*this, window.get(), ViewTree::highestAdding(*this, window.get()));
}

}  // namespace ui
