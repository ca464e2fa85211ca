#include "LayoutScheduler.hpp"

#include <algorithm>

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
    if (!observer_) observer_ = foundation::RunLoop::main().addObserver([this] { runPass(); });
}

void LayoutScheduler::runPass() {
    if (running_) return;
    running_ = true;
    constexpr int maximumRounds = 8;
    for (int round = 0; round < maximumRounds && (!pending_.empty() || LayoutEngine::shared().needsSolve());
         ++round) {
        LayoutEngine::shared().solveIfNeeded();
        auto pending = std::move(pending_);
        pending_.clear();
        std::vector<std::shared_ptr<UIView>> roots;
        for (const auto& weak : pending) {
            auto view = weak.lock();
            if (!view) continue;
            while (auto parent = view->superview()) view = parent;
            if (std::find(roots.begin(), roots.end(), view) == roots.end()) roots.push_back(view);
        }
        for (const auto& root : roots) root->layoutSubtreeIfNeeded();
    }
    running_ = false;
}

}  // namespace ui
