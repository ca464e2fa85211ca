#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIView.hpp"
#include "ui/solver/Solver.hpp"

namespace ui {

class LayoutItem;
class NSLayoutConstraint;
class UIView;

// The one Auto Layout engine of the main thread: every active constraint of every view tree
// in one incremental solver (trees share no unknowns, so they solve independently). Changes
// only mark the engine; it solves when a layout pass or a fitting size asks, then marks for
// layout the superviews of views whose solved frames moved.
class LayoutEngine {
public:
    static LayoutEngine& shared();
    LayoutEngine(const LayoutEngine&) = delete;
    LayoutEngine& operator=(const LayoutEngine&) = delete;

    void activate(NSLayoutConstraint& constraint);
    void deactivate(NSLayoutConstraint& constraint);
    void constantChanged(NSLayoutConstraint& constraint);

    // Brings an item into the engine (with its frame pins or intrinsic size).
    void ensure(LayoutItem& item);
    bool contains(const LayoutItem& item) const;
    void forget(LayoutItem& item);

    // A view's frame, translation flag or superview changed: re-pin it and its children.
    void viewGeometryChanged(UIView& view);
    // The view switched between translating its frame and being placed by constraints.
    void translationModeChanged(UIView& view);
    void intrinsicSizeChanged(UIView& view);
    // A container that places a view by its frame although constraints place the view (a stack
    // view's arranged views): ties the view to that frame just below required, so what lies
    // inside it is solved at the size it is shown at. No frame ends the tie.
    void arrange(UIView& view, std::optional<CGRect> frame);
    // The intrinsic size the engine's constraints for `view` were made from; none while the
    // view is not in the engine or is about to be measured again.
    std::optional<CGSize> measuredIntrinsicSize(const UIView& view) const;
    // Re-ties a guide to its view (safe area or margins changed).
    void refreshGuide(LayoutItem& guide);

    // Solves what changed, then reports the required constraints that are still broken (once
    // each, until they hold again).
    void solveIfNeeded();
    bool needsSolve() const { return dirty_; }

    // systemLayoutSizeFitting: the view's size under its constraints with the target size
    // asked for at the given priorities, measured on its own: neither its frame nor the sizes
    // of the views above it bind it, and text that wraps does so at the measured width.
    // Measuring leaves every frame as it was.
    CGSize fittingSize(UIView& view, CGSize target, float horizontalPriority, float verticalPriority);
    // An arranged view's size under a container's offer (UIView::arrangedFittingSize).
    CGSize arrangedFittingSize(UIView& view, const UIView::ArrangedOffer& offer);

    solver::Solver& solver() { return solver_; }

    // While set, frames given to views are Auto Layout's results (a layout pass placing views),
    // not frames someone chose.
    void setApplyingFrames(bool applying) { applyingFrames_ = applying; }

private:
    LayoutEngine() = default;
    // `what` says what the constraint is for a report; the item or constraint it came from, if
    // given, is named after it.
    void add(const solver::Constraint& constraint, const char* what, const LayoutItem* item = nullptr,
             const NSLayoutConstraint* source = nullptr);
    void solve();
    void reportBroken();
    // Whether `item` is still in the engine and its view is in a window.
    bool isOnScreen(const LayoutItem* item) const;
    void remove(const solver::Constraint& constraint);
    // Brings back the required constraints broken earlier that hold again.
    void retryBroken();
    // A frame pin: a view's frame is the input it is given, so constraints that were broken
    // before give way to it again rather than break it.
    void addPin(const solver::Constraint& pin, const UIView* pinned = nullptr);
    // One round of a measurement: views inside `view` placed by constraints take their
    // measured widths, so intrinsic sizes that depend on the width follow. False when none
    // needed it.
    bool followMeasuredWidths(UIView& view, std::vector<std::pair<UIView*, CGRect>>& resized);
    // Takes the size pins and holds of `view` and every view above it out of the solver, into
    // `pins` and `holds`, for the length of a measurement.
    void setAsideSizes(UIView& view, std::vector<solver::Constraint>& pins,
                       std::vector<solver::Constraint>& holds);
    // fittingSize with `held` (constraints of the measurement's own) added for its length.
    CGSize measure(UIView& view, CGSize target, float horizontalPriority, float verticalPriority,
                   const std::vector<solver::Constraint>& held);
    void pin(UIView& view);
    void unpin(UIView& view);
    // Ties a view placed by constraints to its current frame at the weakest priority, so what its
    // constraints leave free (a size nothing sets) stays as its frame says.
    void hold(UIView& view);
    void release(UIView& view);
    // Holds again the views a constraint mentions (it may tie them to what is outside them).
    void rehold(NSLayoutConstraint& constraint);
    void refreshIntrinsic(UIView& view);
    void markDirty();

    solver::Solver solver_;
    // Active constraints live as long as they are active, as the platform's views keep them.
    std::unordered_set<std::shared_ptr<NSLayoutConstraint>> active_;
    std::vector<LayoutItem*> items_;
    std::vector<UIView*> intrinsicPending_;
    // Required constraints that contradicted others when added: out of the solver, tried again
    // on every solve until they hold (a cell's content at zero size before its first layout).
    std::vector<solver::Constraint> broken_;
    // Once broken, now held again: the first to give way to a frame.
    std::vector<solver::Constraint> restored_;
    // What each broken constraint is, for its report, and those reported since they broke.
    std::unordered_map<solver::Constraint, std::string> brokenWhat_;
    // The item each broken constraint came from: reported only once it is in a window.
    std::unordered_map<solver::Constraint, const LayoutItem*> brokenItem_;
    std::unordered_set<solver::Constraint> reported_;
    // How many measurements are under way (one measures inside another when a view's intrinsic
    // size is itself measured, a stack in a stack). While any is, solved frames are no layout
    // results: nothing is marked for layout and nothing broken is recorded.
    int measuring_ = 0;
    bool dirty_ = false;
    bool applyingFrames_ = false;
};

}  // namespace ui
