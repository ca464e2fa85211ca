#include "LayoutEngine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "LayoutEngineState.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UILayoutGuide.hpp"
#include "ui/UIView.hpp"

namespace ui {
namespace {

using solver::Constraint;
using solver::Expression;

bool sameFrame(const CGRect& a, const CGRect& b) {
    constexpr CGFloat e = 1e-6;
    return std::fabs(a.origin.x - b.origin.x) < e && std::fabs(a.origin.y - b.origin.y) < e &&
           std::fabs(a.size.width - b.size.width) < e && std::fabs(a.size.height - b.size.height) < e;
}

}  // namespace

LayoutEngine& LayoutEngine::shared() {
    static LayoutEngine engine;
    return engine;
}

void LayoutEngine::markDirty() { dirty_ = true; }

void LayoutEngine::add(const Constraint& constraint, const char* what) {
    auto added = solver_.addConstraint(constraint);
    if (!added && added.error().kind == solver::SolverErrorKind::unsatisfiableConstraint) {
        // As the platform: report, and break this constraint so the others still hold.
        std::fprintf(stderr, "[LayoutConstraints] Unable to simultaneously satisfy constraints; breaking %s.\n", what);
    }
    markDirty();
}

void LayoutEngine::remove(const Constraint& constraint) {
    if (solver_.hasConstraint(constraint)) (void)solver_.removeConstraint(constraint);
    markDirty();
}

void LayoutEngine::activate(NSLayoutConstraint& constraint) {
    if (auto strong = constraint.weak_from_this().lock()) active_.insert(strong);
    ensure(*constraint.firstItem());
    if (constraint.secondItem()) ensure(*constraint.secondItem());
    Constraint c = constraint.makeSolverConstraint();
    constraint.setSolverConstraint(c);
    std::string what = constraint.identifier.empty() ? std::string("a constraint") : "\"" + constraint.identifier + "\"";
    add(c, what.c_str());
    if (UIView* view = constraint.firstItem()->owningLayoutView())
        if (auto parent = view->superview()) parent->setNeedsLayout();
    if (UIView* view = constraint.firstItem()->owningLayoutView()) view->setNeedsLayout();
}

void LayoutEngine::deactivate(NSLayoutConstraint& constraint) {
    auto keep = constraint.weak_from_this().lock();
    if (keep) active_.erase(keep);
    if (auto& c = constraint.solverConstraint()) {
        remove(*c);
        constraint.setSolverConstraint(std::nullopt);
    }
    if (LayoutItem* item = constraint.firstItem())
        if (UIView* view = item->owningLayoutView()) {
            if (auto parent = view->superview()) parent->setNeedsLayout();
            view->setNeedsLayout();
        }
}

void LayoutEngine::constantChanged(NSLayoutConstraint& constraint) {
    if (auto& c = constraint.solverConstraint()) remove(*c);
    Constraint c = constraint.makeSolverConstraint();
    constraint.setSolverConstraint(c);
    add(c, "a changed constraint");
    if (UIView* view = constraint.firstItem()->owningLayoutView())
        if (auto parent = view->superview()) parent->setNeedsLayout();
}

bool LayoutEngine::contains(const LayoutItem& item) const {
    return const_cast<LayoutItem&>(item).engineState().inEngine;
}

void LayoutEngine::ensure(LayoutItem& item) {
    auto& state = item.engineState();
    if (state.inEngine) return;
    state.inEngine = true;
    items_.push_back(&item);
    if (auto* guide = dynamic_cast<UILayoutGuide*>(&item)) {
        if (UIView* owner = guide->owningView()) ensure(*owner);
        refreshGuide(item);
        return;
    }
    auto* view = dynamic_cast<UIView*>(&item);
    if (!view) return;
    if (view->translatesAutoresizingMaskIntoConstraints()) {
        pin(*view);
    } else {
        state.intrinsicValid = false;
        intrinsicPending_.push_back(view);
    }
    // Children that translate their frames were pinned without this view's unknowns.
    for (const auto& child : view->subviews())
        if (child->engineState().inEngine && child->translatesAutoresizingMaskIntoConstraints()) pin(*child);
    markDirty();
}

void LayoutEngine::forget(LayoutItem& item) {
    auto& state = item.engineState();
    if (!state.inEngine) return;
    for (auto* list : {&state.pins, &state.intrinsic, &state.guideTies}) {
        for (const Constraint& c : *list) remove(c);
        list->clear();
    }
    state.inEngine = false;
    std::erase(items_, &item);
    if (auto* view = dynamic_cast<UIView*>(&item)) std::erase(intrinsicPending_, view);
}

void LayoutEngine::unpin(UIView& view) {
    auto& state = view.engineState();
    for (const Constraint& c : state.pins) remove(c);
    state.pins.clear();
}

void LayoutEngine::pin(UIView& view) {
    // The parent joins first: joining pins its translating children, this view among them,
    // and those pins must be the ones replaced here rather than stay behind in the solver.
    if (auto parent = view.superview()) ensure(*parent);
    unpin(view);
    auto& s = view.engineState();
    const CGRect bounds = view.bounds();
    const CGPoint position = view.center();
    const CGPoint anchor = view.layer()->anchorPoint();
    const CGFloat x = position.x - anchor.x * bounds.width(), y = position.y - anchor.y * bounds.height();
    Expression originX(x), originY(y);
    if (auto parent = view.superview()) {
        ensure(*parent);
        const auto& p = parent->engineState();
        originX = p.minX + x;
        originY = p.minY + y;
    } else {
        // The root of a tree is the origin of its engine space.
        originX = Expression(0.0);
        originY = Expression(0.0);
    }
    s.pins = {s.minX == originX, s.minY == originY, s.width == bounds.width(), s.height == bounds.height()};
    for (const Constraint& c : s.pins) add(c, "a frame pin");
}

void LayoutEngine::viewGeometryChanged(UIView& view) {
    // Only frames that are inputs matter; an Auto Layout view's frame is the engine's output.
    auto& s = view.engineState();
    if (!s.inEngine || !view.translatesAutoresizingMaskIntoConstraints()) return;
    pin(view);
    markDirty();
}

void LayoutEngine::translationModeChanged(UIView& view) {
    auto& s = view.engineState();
    if (!s.inEngine) return;
    if (view.translatesAutoresizingMaskIntoConstraints()) {
        for (const Constraint& c : s.intrinsic) remove(c);
        s.intrinsic.clear();
        pin(view);
    } else {
        unpin(view);
        s.intrinsicValid = false;
        intrinsicPending_.push_back(&view);
    }
    markDirty();
}

void LayoutEngine::intrinsicSizeChanged(UIView& view) {
    auto& s = view.engineState();
    if (!s.inEngine || view.translatesAutoresizingMaskIntoConstraints()) return;
    s.intrinsicValid = false;
    intrinsicPending_.push_back(&view);
    markDirty();
}

void LayoutEngine::refreshIntrinsic(UIView& view) {
    auto& s = view.engineState();
    for (const Constraint& c : s.intrinsic) remove(c);
    s.intrinsic.clear();
    s.intrinsicValid = true;
    if (view.translatesAutoresizingMaskIntoConstraints()) return;
    const CGSize size = view.intrinsicContentSize();
    auto addAxis = [&](const solver::Variable& v, CGFloat value, NSLayoutConstraintAxis axis) {
        if (value == UIView::noIntrinsicMetric || value < 0) return;
        s.intrinsic.push_back((v <= value) | view.contentHuggingPriority(axis));
        s.intrinsic.push_back((v >= value) | view.contentCompressionResistancePriority(axis));
    };
    addAxis(s.width, size.width, NSLayoutConstraintAxis::horizontal);
    addAxis(s.height, size.height, NSLayoutConstraintAxis::vertical);
    for (const Constraint& c : s.intrinsic) add(c, "an intrinsic size");
}

void LayoutEngine::refreshGuide(LayoutItem& item) {
    auto* guide = dynamic_cast<UILayoutGuide*>(&item);
    if (!guide || !guide->owningView() || guide->kind() == UILayoutGuide::Kind::custom) return;
    auto& s = item.engineState();
    if (!s.inEngine) return;
    for (const Constraint& c : s.guideTies) remove(c);
    UIView& view = *guide->owningView();
    const auto& v = view.engineState();
    UIEdgeInsets insets = view.safeAreaInsets();
    if (guide->kind() == UILayoutGuide::Kind::layoutMargins) {
        const UIEdgeInsets margins = view.layoutMargins();
        insets = view.insetsLayoutMarginsFromSafeArea ? insets + margins : margins;
    }
    s.guideTies = {s.minX == v.minX + insets.left, s.minY == v.minY + insets.top,
                   s.minX + s.width == v.minX + v.width - insets.right,
                   s.minY + s.height == v.minY + v.height - insets.bottom};
    for (const Constraint& c : s.guideTies) add(c, "a guide's edges");
}

void LayoutEngine::solveIfNeeded() {
    auto pending = std::move(intrinsicPending_);
    intrinsicPending_.clear();
    for (UIView* view : pending)
        if (view->engineState().inEngine && !view->engineState().intrinsicValid) refreshIntrinsic(*view);
    if (!dirty_) return;
    dirty_ = false;
    solver_.updateVariables();
    // Views whose solved frames moved are placed by their superviews' next layout.
    for (LayoutItem* item : items_) {
        auto* view = dynamic_cast<UIView*>(item);
        if (!view || view->translatesAutoresizingMaskIntoConstraints()) continue;
        auto& s = item->engineState();
        const CGRect frame = item->engineFrame();
        if (s.hasApplied && sameFrame(frame, s.applied)) continue;
        s.hasApplied = true;
        s.applied = frame;
        if (auto parent = view->superview()) parent->setNeedsLayout();
    }
}

CGSize LayoutEngine::fittingSize(UIView& view, CGSize target, float horizontalPriority, float verticalPriority) {
    ensure(view);
    auto& s = view.engineState();
    // The view's own frame does not bind it while it is measured.
    const auto pins = s.pins;
    for (const Constraint& c : pins) remove(c);
    std::vector<Constraint> temporary;
    // Anchor the view somewhere so only its size is in question.
    if (pins.empty() && !view.superview()) {
        temporary.push_back((s.minX == 0) | 1);
        temporary.push_back((s.minY == 0) | 1);
    } else if (!pins.empty()) {
        temporary.push_back(pins[0]);
        temporary.push_back(pins[1]);
    }
    temporary.push_back((s.width == target.width) | horizontalPriority);
    temporary.push_back((s.height == target.height) | verticalPriority);
    for (const Constraint& c : temporary) add(c, "a fitting size");
    solveIfNeeded();
    solver_.updateVariables();
    const CGSize size{s.width.value(), s.height.value()};
    for (const Constraint& c : temporary) remove(c);
    for (const Constraint& c : pins)
        if (!solver_.hasConstraint(c)) add(c, "a frame pin");
    markDirty();
    solveIfNeeded();
    return size;
}

}  // namespace ui
