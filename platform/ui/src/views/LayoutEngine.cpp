#include "LayoutEngine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ConstraintDescription.hpp"
#include "LayoutEngineState.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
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

// A size given only for the length of a measurement: straight on the layer, so nothing is
// marked for layout, resized by its mask or animated, and every frame ends as it was.
void setMeasuringBounds(UIView& view, const CGRect& bounds) {
    const bool actionsWereDisabled = CATransaction::disableActions();
    CATransaction::setDisableActions(true);
    view.layer()->setBounds(bounds);
    CATransaction::setDisableActions(actionsWereDisabled);
}

}  // namespace

// Never destroyed: views can outlive `main` (the application's windows go with the other
// statics at exit, in whatever order those die), and each one leaving deactivates its
// constraints here.
LayoutEngine& LayoutEngine::shared() {
    static auto* engine = new LayoutEngine;
    return *engine;
}

void LayoutEngine::markDirty() { dirty_ = true; }

void LayoutEngine::add(const Constraint& constraint, const char* what, const LayoutItem* item,
                       const NSLayoutConstraint* source) {
    auto added = solver_.addConstraint(constraint);
    if (!added && added.error().kind == solver::SolverErrorKind::unsatisfiableConstraint && !measuring_ &&
        std::find(broken_.begin(), broken_.end(), constraint) == broken_.end()) {
        // As the platform: break this constraint so the others still hold, until a later solve
        // finds it can hold again. It is reported only if it is still broken when views are laid
        // out: views being put together contradict each other for a moment (a row's minimum
        // height against its zero frame before it is placed), which is no fault.
        broken_.push_back(constraint);
        // Named only when broken: the names cost more than the constraint.
        std::string named = what;
        if (source)
            named += " " + describeConstraint(*source);
        else if (item)
            named += " of " + describeLayoutItem(item);
        brokenWhat_[constraint] = std::move(named);
        brokenItem_[constraint] = item ? item : (source ? source->firstItem() : nullptr);
    }
    markDirty();
}

bool LayoutEngine::isOnScreen(const LayoutItem* item) const {
    if (!item || std::find(items_.begin(), items_.end(), item) == items_.end()) return false;
    const UIView* view = item->owningLayoutView();
    return view && view->window() != nullptr;
}

void LayoutEngine::reportBroken() {
    // Views put together off screen contradict each other for a while (a row laid out at the zero
    // frame it has before it is placed, buttons of a sheet not shown yet): what is broken is
    // reported when a layout finds it still broken in a window.
    for (const Constraint& c : broken_) {
        if (reported_.contains(c) || !isOnScreen(brokenItem_[c])) continue;
        reported_.insert(c);
        std::fprintf(stderr,
                     "[LayoutConstraints] Unable to simultaneously satisfy constraints; breaking %s.\n",
                     brokenWhat_[c].c_str());
    }
}

void LayoutEngine::remove(const Constraint& constraint) {
    if (solver_.hasConstraint(constraint)) (void)solver_.removeConstraint(constraint);
    std::erase(broken_, constraint);
    std::erase(restored_, constraint);
    brokenWhat_.erase(constraint);
    brokenItem_.erase(constraint);
    reported_.erase(constraint);
    markDirty();
}

void LayoutEngine::retryBroken() {
    if (measuring_) return;
    std::erase_if(broken_, [this](const Constraint& c) {
        if (!solver_.addConstraint(c)) return false;
        restored_.push_back(c);
        reported_.erase(c);
        return true;
    });
}

void LayoutEngine::addPin(const Constraint& pin, const UIView* pinned) {
    markDirty();
    if (solver_.addConstraint(pin)) return;
    for (const Constraint& c : restored_) {
        if (!solver_.hasConstraint(c)) continue;
        (void)solver_.removeConstraint(c);
        broken_.push_back(c);
    }
    restored_.clear();
    add(pin, "a frame pin", pinned);
}

void LayoutEngine::activate(NSLayoutConstraint& constraint) {
    if (auto strong = constraint.weak_from_this().lock()) active_.insert(strong);
    ensure(*constraint.firstItem());
    if (constraint.secondItem()) ensure(*constraint.secondItem());
    Constraint c = constraint.makeSolverConstraint();
    constraint.setSolverConstraint(c);
    add(c, "a constraint:", nullptr, &constraint);
    if (UIView* view = constraint.firstItem()->owningLayoutView())
        if (auto parent = view->superview()) parent->setNeedsLayout();
    if (UIView* view = constraint.firstItem()->owningLayoutView()) view->setNeedsLayout();
    rehold(constraint);
}

void LayoutEngine::rehold(NSLayoutConstraint& constraint) {
    // A constraint that comes or goes may tie a view to what is outside it, or stop doing so.
    for (LayoutItem* item : {constraint.firstItem(), constraint.secondItem()}) {
        UIView* view = item ? item->owningLayoutView() : nullptr;
        if (!view || view->translatesAutoresizingMaskIntoConstraints() || !view->engineState().inEngine)
            continue;
        hold(*view);
    }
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
    rehold(constraint);
}

void LayoutEngine::constantChanged(NSLayoutConstraint& constraint) {
    if (auto& c = constraint.solverConstraint()) remove(*c);
    Constraint c = constraint.makeSolverConstraint();
    constraint.setSolverConstraint(c);
    add(c, "a changed constraint:", nullptr, &constraint);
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
        hold(*view);
    }
    // Children that translate their frames were pinned without this view's unknowns.
    for (const auto& child : view->subviews())
        if (child->engineState().inEngine && child->translatesAutoresizingMaskIntoConstraints()) pin(*child);
    markDirty();
}

void LayoutEngine::forget(LayoutItem& item) {
    auto& state = item.engineState();
    if (!state.inEngine) return;
    for (auto* list : {&state.pins, &state.intrinsic, &state.guideTies, &state.holds}) {
        for (const Constraint& c : *list) remove(c);
        list->clear();
    }
    state.arranged.reset();
    state.held.reset();
    state.inEngine = false;
    std::erase(items_, &item);
    if (auto* view = dynamic_cast<UIView*>(&item)) std::erase(intrinsicPending_, view);
}

void LayoutEngine::unpin(UIView& view) {
    auto& state = view.engineState();
    for (const Constraint& c : state.pins) remove(c);
    state.pins.clear();
    state.arranged.reset();
}

void LayoutEngine::arrange(UIView& view, std::optional<CGRect> frame) {
    // Just below required: the view's own required constraints still win where they disagree.
    constexpr double arrangedPriority = 999;
    auto& s = view.engineState();
    if (!s.inEngine || view.translatesAutoresizingMaskIntoConstraints()) return;
    auto parent = view.superview();
    if (frame && !parent) frame.reset();
    if (s.arranged.has_value() == frame.has_value() && (!frame || sameFrame(*s.arranged, *frame))) return;
    unpin(view);
    markDirty();
    if (!frame) {
        // The container let it go: what set its frame was the container, not someone's choice.
        s.framedByHand = false;
        hold(view);
        return;
    }
    ensure(*parent);
    const auto& p = parent->engineState();
    s.arranged = frame;
    hold(view);
    s.pins = {(s.minX == p.minX + frame->minX()) | arrangedPriority,
              (s.minY == p.minY + frame->minY()) | arrangedPriority,
              (s.width == frame->width()) | arrangedPriority,
              (s.height == frame->height()) | arrangedPriority};
    for (const Constraint& c : s.pins) add(c, "an arranged frame", &view);
}

std::optional<CGSize> LayoutEngine::measuredIntrinsicSize(const UIView& view) const {
    const auto& s = const_cast<UIView&>(view).engineState();
    if (!s.inEngine || !s.intrinsicValid || view.translatesAutoresizingMaskIntoConstraints())
        return std::nullopt;
    return s.intrinsicSize;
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
    for (const Constraint& c : s.pins) addPin(c, &view);
}

void LayoutEngine::viewGeometryChanged(UIView& view) {
    // A translating view's frame is an input; an Auto Layout view's frame is the engine's output,
    // held only where its constraints leave it free.
    auto& s = view.engineState();
    if (!s.inEngine) return;
    if (!view.translatesAutoresizingMaskIntoConstraints()) {
        if (!applyingFrames_) s.framedByHand = true;
        hold(view);
        return;
    }
    pin(view);
    markDirty();
}

void LayoutEngine::release(UIView& view) {
    auto& s = view.engineState();
    for (const Constraint& c : s.holds) remove(c);
    s.holds.clear();
    s.held.reset();
}

namespace {

// Whether a constraint ties the view to something outside itself and what lies inside it (its
// superview, a sibling, a guide above it).
bool tiedOutside(UIView& view) {
    for (const NSLayoutConstraint* c : view.engineState().constraints)
        for (const LayoutItem* item : {c->firstItem(), c->secondItem()}) {
            if (!item) continue;
            const UIView* owner = item->owningLayoutView();
            if (!owner || !owner->isDescendant(view)) return true;
        }
    return false;
}

}  // namespace

void LayoutEngine::hold(UIView& view) {
    // A view that nothing outside it places is laid out by its frame, as the root of what is
    // constrained inside it: its frame holds just below required, so its own required
    // constraints still win. Otherwise its frame holds weaker than every other constraint, a
    // fitting size's included, only where its constraints leave it free.
    auto& s = view.engineState();
    const bool firmly = s.framedByHand && !view.translatesAutoresizingMaskIntoConstraints() && !s.arranged &&
                        !tiedOutside(view);
    const double holdPriority = firmly ? 999 : 1;
    const CGRect bounds = view.bounds();
    const CGPoint position = view.center();
    const CGPoint anchor = view.layer()->anchorPoint();
    const CGRect frame{position.x - anchor.x * bounds.width(), position.y - anchor.y * bounds.height(),
                       bounds.width(), bounds.height()};
    const auto parent = view.superview();
    if (s.held && sameFrame(*s.held, frame) && s.heldIn == parent.get() && s.heldFirmly == firmly) return;
    release(view);
    s.held = frame;
    s.heldIn = parent.get();
    s.heldFirmly = firmly;
    Expression originX(0.0), originY(0.0);
    if (parent) {
        ensure(*parent);
        const auto& p = parent->engineState();
        originX = p.minX + frame.minX();
        originY = p.minY + frame.minY();
    }
    s.holds = {(s.minX == originX) | holdPriority, (s.minY == originY) | holdPriority,
               (s.width == frame.width()) | holdPriority, (s.height == frame.height()) | holdPriority};
    for (const Constraint& c : s.holds) add(c, "a held frame", &view);
}

void LayoutEngine::translationModeChanged(UIView& view) {
    auto& s = view.engineState();
    if (!s.inEngine) return;
    if (view.translatesAutoresizingMaskIntoConstraints()) {
        for (const Constraint& c : s.intrinsic) remove(c);
        s.intrinsic.clear();
        release(view);
        pin(view);
    } else {
        unpin(view);
        s.intrinsicValid = false;
        s.framedByHand = false;
        intrinsicPending_.push_back(&view);
        hold(view);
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
    s.intrinsicSize = size;
    auto addAxis = [&](const solver::Variable& v, CGFloat value, NSLayoutConstraintAxis axis) {
        if (value == UIView::noIntrinsicMetric || value < 0) return;
        s.intrinsic.push_back((v <= value) | view.contentHuggingPriority(axis));
        s.intrinsic.push_back((v >= value) | view.contentCompressionResistancePriority(axis));
    };
    addAxis(s.width, size.width, NSLayoutConstraintAxis::horizontal);
    addAxis(s.height, size.height, NSLayoutConstraintAxis::vertical);
    for (const Constraint& c : s.intrinsic) add(c, "an intrinsic size", &view);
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
    for (const Constraint& c : s.guideTies) add(c, "the edges", &item);
}

void LayoutEngine::solveIfNeeded() {
    solve();
    if (!measuring_) reportBroken();
}

void LayoutEngine::solve() {
    auto pending = std::move(intrinsicPending_);
    intrinsicPending_.clear();
    for (UIView* view : pending)
        if (view->engineState().inEngine && !view->engineState().intrinsicValid) refreshIntrinsic(*view);
    if (!dirty_) return;
    dirty_ = false;
    retryBroken();
    solver_.updateVariables();
    if (measuring_ > 0) {
        // Frames in the middle of a measurement: the solve after it places what moved.
        dirty_ = true;
        return;
    }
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

bool LayoutEngine::followMeasuredWidths(UIView& view, std::vector<std::pair<UIView*, CGRect>>& resized) {
    bool changed = false;
    std::vector<UIView*> stack{&view};
    while (!stack.empty()) {
        UIView* current = stack.back();
        stack.pop_back();
        for (const auto& child : current->subviews()) stack.push_back(child.get());
        auto& s = current->engineState();
        if (!s.inEngine || current->translatesAutoresizingMaskIntoConstraints() || s.intrinsic.empty())
            continue;
        const CGSize measured{s.width.value(), s.height.value()};
        const CGRect bounds = current->bounds();
        if (std::fabs(measured.width - bounds.width()) < 1e-6) continue;
        // A view as wide as its own content already measured itself; only views stretched or
        // squeezed by their constraints wrap anew at the width they get.
        if (std::fabs(measured.width - s.intrinsicSize.width) < 1e-6) continue;
        if (std::none_of(resized.begin(), resized.end(),
                         [&](const auto& entry) { return entry.first == current; }))
            resized.emplace_back(current, bounds);
        setMeasuringBounds(*current, {bounds.origin, measured});
        refreshIntrinsic(*current);
        changed = true;
    }
    return changed;
}

CGSize LayoutEngine::fittingSize(UIView& view, CGSize target, float horizontalPriority,
                                 float verticalPriority) {
    return measure(view, target, horizontalPriority, verticalPriority, {});
}

void LayoutEngine::setAsideSizes(UIView& view, std::vector<Constraint>& pins,
                                 std::vector<Constraint>& holds) {
    // Set aside while measuring: the view's own size pins and holds and those of every view
    // above it, so constraints to the views above follow the view instead of holding it at their
    // size.
    auto take = [&](const std::vector<Constraint>& from, std::vector<Constraint>& into) {
        for (std::size_t index = 2; index < from.size(); ++index)
            if (solver_.hasConstraint(from[index])) into.push_back(from[index]);
    };
    take(view.engineState().pins, pins);
    take(view.engineState().holds, holds);
    for (auto parent = view.superview(); parent; parent = parent->superview()) {
        take(parent->engineState().pins, pins);
        take(parent->engineState().holds, holds);
    }
    for (const Constraint& c : holds) (void)solver_.removeConstraint(c);
    for (const Constraint& c : pins) (void)solver_.removeConstraint(c);
}

CGSize LayoutEngine::measure(UIView& view, CGSize target, float horizontalPriority, float verticalPriority,
                             const std::vector<Constraint>& held) {
    ensure(view);
    // A measurement is no layout: what is broken now is reported when the views are laid out.
    solve();
    ++measuring_;
    auto& s = view.engineState();
    std::vector<Constraint> setAside;
    std::vector<Constraint> setAsideHolds;
    setAsideSizes(view, setAside, setAsideHolds);
    // Constraints broken against those pins (a row's minimum height against the zero frame it
    // has before it is placed) hold again while they are aside, and count for the measurement.
    std::vector<Constraint> heldAgain;
    std::erase_if(broken_, [&](const Constraint& c) {
        if (!solver_.addConstraint(c)) return false;
        heldAgain.push_back(c);
        return true;
    });

    std::vector<Constraint> temporary;
    // Anchor a view that nothing places somewhere, so only its size is in question.
    if (s.pins.empty() && !view.superview()) {
        temporary.push_back((s.minX == 0) | 1);
        temporary.push_back((s.minY == 0) | 1);
    }
    temporary.push_back((s.width == target.width) | horizontalPriority);
    temporary.push_back((s.height == target.height) | verticalPriority);
    temporary.insert(temporary.end(), held.begin(), held.end());
    for (const Constraint& c : temporary) add(c, "a fitting size");

    // Text wraps at the width it gets: solve, give wrapping views their measured widths, and
    // solve again until the widths settle.
    std::vector<std::pair<UIView*, CGRect>> resized;
    solver_.updateVariables();
    for (int round = 0; round < 4 && followMeasuredWidths(view, resized); ++round) solver_.updateVariables();
    const CGSize size{s.width.value(), s.height.value()};

    for (const Constraint& c : temporary)
        if (solver_.hasConstraint(c)) (void)solver_.removeConstraint(c);
    // Broken as they were: the next solve tries them again against the pins.
    for (const Constraint& c : heldAgain) {
        if (solver_.hasConstraint(c)) (void)solver_.removeConstraint(c);
        broken_.push_back(c);
    }
    --measuring_;
    for (auto it = resized.rbegin(); it != resized.rend(); ++it) {
        setMeasuringBounds(*it->first, it->second);
        refreshIntrinsic(*it->first);
    }
    for (const Constraint& c : setAside) addPin(c);
    for (const Constraint& c : setAsideHolds) add(c, "a held frame");
    markDirty();
    solve();
    return size;
}

namespace {

const solver::Variable& acrossVariable(LayoutItem::EngineState& state, NSLayoutConstraintAxis axis) {
    return axis == NSLayoutConstraintAxis::horizontal ? state.height : state.width;
}

}  // namespace

CGSize LayoutEngine::arrangedFittingSize(UIView& view, const UIView::ArrangedOffer& offer) {
    using Across = UIView::ArrangedOffer::Across;
    // Just below required, as the container's own ties: the view's required constraints win.
    constexpr double offerPriority = 999;
    ensure(view);
    const bool known = offer.thickness > 0;
    // Text wraps at its view's width: for the measurement the view is as wide as it is offered,
    // so a label that took less than it was offered last time can grow back. Without this, a
    // wrapping label measured at its own width would never be wider than its last lines.
    const CGFloat width = known && offer.axis == NSLayoutConstraintAxis::vertical ? offer.thickness : 0;
    const CGRect bounds = view.bounds();
    const bool offered = width > 0 && std::fabs(width - bounds.width()) > 1e-6;
    auto& s = view.engineState();
    bool remeasured = false;
    // The whole of it is one measurement, the view's own wrapping width included.
    ++measuring_;
    if (offered) setMeasuringBounds(view, {bounds.origin, {width, bounds.height()}});
    // The engine's constraints must say what the view says at the width it is measured at (an
    // earlier measurement inside another may have left them at some other width). They change
    // only if the size does: changing them for nothing could tip a layout with several equal
    // answers from one to another on every measurement.
    auto followIntrinsic = [&] {
        if (view.translatesAutoresizingMaskIntoConstraints()) return false;
        if (s.intrinsicValid && view.intrinsicContentSize() == s.intrinsicSize) return false;
        refreshIntrinsic(view);
        return true;
    };
    remeasured = followIntrinsic();
    // The container keeps its size across the axis, so a view tied to it (as wide as the stack
    // less a padding) measures at that size instead of pulling the container along.
    std::vector<Constraint> held;
    if (auto parent = view.superview(); known && parent) {
        ensure(*parent);
        const CGSize size = parent->bounds().size;
        const CGFloat thickness = offer.axis == NSLayoutConstraintAxis::horizontal ? size.height : size.width;
        held.push_back((acrossVariable(parent->engineState(), offer.axis) == thickness) | offerPriority);
    }
    if (known && offer.across == Across::fill)
        held.push_back((acrossVariable(s, offer.axis) == offer.thickness) | offerPriority);
    if (known && offer.across == Across::atMost)
        held.push_back((acrossVariable(s, offer.axis) <= offer.thickness) | offerPriority);
    const CGSize fitted = measure(view, UIView::layoutFittingCompressedSize, layoutPriority::fittingSizeLevel,
                                  layoutPriority::fittingSizeLevel, held);
    const CGSize intrinsic = view.intrinsicContentSize();
    if (offered) setMeasuringBounds(view, bounds);
    if (offered && remeasured) followIntrinsic();
    --measuring_;
    solve();
    // Under an offer the constraints decide, also below the view's intrinsic size (a picture
    // narrower than its pixels is lower too).
    if (known && offer.across != Across::own) return fitted;
    return {std::max(fitted.width, intrinsic.width), std::max(fitted.height, intrinsic.height)};
}

}  // namespace ui
