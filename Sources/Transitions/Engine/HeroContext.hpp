#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Transitions/Engine/HeroSnapshotType.hpp"
#include "Transitions/Engine/HeroTargetState.hpp"
#include "ui/CGFloat.hpp"

namespace ui {
class UIView;
}

namespace zova {

// The working memory of one transition: the views of both screens that take part, the pairing
// of views by hero id, each view's target state, the snapshot views animated in the container in
// place of the real views, the alphas of the real views it hid and the views it moved without a
// snapshot. When the transition ends it puts all of that back. Main thread only.
class HeroContext {
public:
    using ViewPtr = std::shared_ptr<ui::UIView>;
    using IDMap = std::unordered_map<std::string, ViewPtr>;

    explicit HeroContext(ViewPtr container);
    HeroContext(const HeroContext&) = delete;
    HeroContext& operator=(const HeroContext&) = delete;

    const ViewPtr& container() const { return container_; }

    // Registration and pairing.
    void registerViews(const std::vector<ViewPtr>& views, IDMap& into);
    void setFromViews(std::vector<ViewPtr> views);  // registers them as the source screen's
    void setToViews(std::vector<ViewPtr> views);    // registers them as the destination's
    const std::vector<ViewPtr>& fromViews() const { return fromViews_; }
    const std::vector<ViewPtr>& toViews() const { return toViews_; }
    ViewPtr sourceView(const std::string& heroID) const;
    ViewPtr destinationView(const std::string& heroID) const;
    // The view of the same id on the other screen; none when the view lost its id entry to a
    // later namesake or was not registered.
    ViewPtr pairedView(const ViewPtr& view) const;
    const IDMap& heroIDToSourceView() const { return heroIDToSourceView_; }
    const IDMap& heroIDToDestinationView() const { return heroIDToDestinationView_; }

    // Target states: none when the view has none; writing none removes it.
    std::optional<HeroTargetState> operator[](const ViewPtr& view) const;
    void setState(const ViewPtr& view, std::optional<HeroTargetState> state);
    // The stored state for in-place edits; null when the view has none.
    HeroTargetState* state(const ViewPtr& view);

    // Snapshots: made on the first call for a view and returned unchanged afterwards.
    ViewPtr snapshotView(const ViewPtr& view, bool afterUpdates);
    const std::unordered_map<ViewPtr, ViewPtr>& snapshotViews() const { return snapshotViews_; }
    void raiseGlobalSnapshots(const ViewPtr& view);

    // Hiding and alphas. `hide` keeps the first alpha recorded for a view.
    void hide(const ViewPtr& view);
    void unhide(const ViewPtr& view);
    void unhideAllViews();
    void unhideSubtree(const ViewPtr& view);
    void saveHiddenAlphas(const ViewPtr& view);
    static void restoreSavedAlphas(const ViewPtr& view);
    const std::unordered_map<ViewPtr, ui::CGFloat>& viewAlphas() const { return viewAlphas_; }

    // Putting things back.
    void clean();
    void removeAllSnapshotViews();
    void removeSnapshotViews(const ViewPtr& view);

    bool insertToViewFirst = false;
    HeroCoordinateSpace defaultCoordinateSpace = HeroCoordinateSpace::local;

private:
    struct Placement {
        ViewPtr parent;
        ViewPtr reference;
    };
    Placement placementFor(const ViewPtr& view, const std::optional<HeroTargetState>& state) const;
    ViewPtr captureSnapshot(const ViewPtr& view, const std::optional<HeroTargetState>& state,
                            bool afterUpdates);
    ViewPtr optimizedSnapshot(const ViewPtr& view, bool afterUpdates);
    void recordNoSnapshotView(const ViewPtr& view);
    void copyAppearance(const ViewPtr& view, const ViewPtr& snapshot,
                        const std::optional<HeroTargetState>& state);
    void insertSnapshot(const ViewPtr& view, const ViewPtr& snapshot, const ViewPtr& parent);
    void removeSnapshotOf(const ViewPtr& view, const ViewPtr& snapshot);

    ViewPtr container_;
    IDMap heroIDToSourceView_;
    IDMap heroIDToDestinationView_;
    std::unordered_map<ViewPtr, ViewPtr> snapshotViews_;
    std::unordered_map<ViewPtr, ui::CGFloat> viewAlphas_;
    std::unordered_map<ViewPtr, HeroTargetState> targetStates_;
    // Former superview to the views moved out of it without a snapshot, with their indices.
    std::vector<std::pair<ViewPtr, std::vector<std::pair<std::size_t, ViewPtr>>>>
        superviewToNoSnapshotSubviews_;
    std::vector<ViewPtr> fromViews_;
    std::vector<ViewPtr> toViews_;
};

}  // namespace zova
