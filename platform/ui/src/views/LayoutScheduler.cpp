/*
 * Collects views that need layout and settles them in rounds from a run loop observer. Each round
 * solves the constraints first, then lays out the affected trees from their roots, since layout
 * may mark more views or change the constraints again.
 */
#include "LayoutScheduler.hpp"

#include <algorithm>
#include <cstdio>

#include "LayoutEngine.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UIView.hpp"

namespace ui {

LayoutScheduler& LayoutScheduler::shared() {
    static LayoutScheduler scheduler;
    return scheduler;
}

void LayoutScheduler::viewNeedsLayout(const std::shared_ptr<UIView>& view) {
    pending_.push_back(view);
    // The observer is added with the first marked view and then kept, so later marks only join the
    // list.
    if (!observer_) observer_ = foundation::RunLoop::main().addObserver([this] { runPass(); });
}

void LayoutScheduler::runPass() {
    // Layout code that calls back into the pass returns here, and the outer loop picks up what it
    // marked.
    if (running_) return;
    running_ = true;
    constexpr int maximumRounds = 8;
    auto unsettled = [this] { return !pending_.empty() || LayoutEngine::shared().needsSolve(); };
    for (int round = 0; round < maximumRounds && unsettled(); ++round) {
        LayoutEngine::shared().solveIfNeeded();
        // Taking the list first sends marks made during this round to the next one.
        auto pending = std::move(pending_);
        pending_.clear();
        std::vector<std::shared_ptr<UIView>> roots;
        for (const auto& weak : pending) {
            auto view = weak.lock();
            if (!view) continue;
            while (auto parent = view->superview()) view = parent;
            // Two marked views in one tree lead to the same root, which is laid out once.
            if (std::find(roots.begin(), roots.end(), view) == roots.end()) roots.push_back(view);
        }
        for (const auto& root : roots) root->layoutSubtreeIfNeeded();
    }
    // What is still marked waits for the next turn.
    noteSettled(!unsettled(), reportedUnsettled_, maximumRounds, "the rest waits for the next turn");
    running_ = false;
}

void LayoutScheduler::noteSettled(bool settled, bool& reported, int rounds, const char* then) {
    // Said once until a layout settles again: a view that marks itself on every layout would
    // say it every turn.
    if (!settled && !reported)
        std::fprintf(stderr, "[Layout] Layout did not settle in %d rounds; %s.\n", rounds, then);
    reported = !settled;
}

}  // namespace ui
