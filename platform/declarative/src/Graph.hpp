#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Element.hpp"
#include "declarative/View.hpp"

namespace declarative {
class HostingView;
}

namespace declarative::detail {

// The runtime of one hosting view: the element tree of its root view, the update that state
// changes schedule (one per run-loop turn, however many changes), and layout.
class Graph : public std::enable_shared_from_this<Graph> {
public:
    explicit Graph(HostingView& host);
    ~Graph();

    const View& root() const { return root_; }
    void setRoot(View root);

    // A body below changed: schedules the update (its animation is the current transaction's).
    void invalidate(const std::weak_ptr<Element>& element);
    void scheduleUpdate();
    bool needsUpdate() const { return needsUpdate_; }
    // Reconciles what changed and lays out again.
    void update();
    enum class LayoutAfterUpdate {
        now,
        // At the host's next layout (which the update asks for).
        deferred,
        // By laying the host out now.
        throughHost,
    };
    void update(LayoutAfterUpdate when);

    // Layout of the root in the host's bounds.
    void layout();
    CGSize sizeThatFits(ProposedViewSize proposal);

    // Work to run once the current update is done (appear and change actions).
    void afterUpdate(std::function<void()> action) { afterUpdate_.push_back(std::move(action)); }
    // Numbers that say whether a remembered value is from this update or layout pass.
    unsigned updateGeneration() const { return updateGeneration_; }
    unsigned layoutGeneration() const { return layoutGeneration_; }
    // The animation of the update being applied (from withAnimation), for layout changes.
    const std::optional<Animation>& transactionAnimation() const { return transaction_; }
    bool layoutAnimates() const { return layoutAnimates_; }

    HostingView& host() const { return host_; }
    // The host's safe area, in the host's coordinates.
    CGRect safeRect() const;
    EnvironmentValues rootEnvironment() const;

private:
    // Lays out with the animation of the update just applied.
    void layOutChanges();
    void layOutRoot();

    HostingView& host_;
    View root_;
    ChildElement rootElement_;
    bool needsUpdate_ = false;
    bool scheduled_ = false;
    bool updating_ = false;
    bool rootChanged_ = false;
    std::optional<Animation> transaction_;
    std::optional<Animation> pendingTransaction_;
    bool layoutAnimates_ = false;
    // An update's changes wait for the host's layout to be placed.
    bool layoutDeferred_ = false;
    unsigned updateGeneration_ = 1;
    unsigned layoutGeneration_ = 1;
    std::vector<std::function<void()>> afterUpdate_;
};

}  // namespace declarative::detail
