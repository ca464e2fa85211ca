#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class UIView;

// Runs the layout pass once per turn of the main run loop, after the queued work: every tree
// with a view that needs layout is laid out from its root, repeated while layout marks more
// (bounded, so a view that keeps invalidating itself cannot hang the loop).
class LayoutScheduler {
public:
    static LayoutScheduler& shared();
    void viewNeedsLayout(const std::shared_ptr<UIView>& view);
    void runPass();
    // Logs a layout that stopped at its bound of `rounds` with work left (`then`: what becomes of
    // it), once while `reported` (the caller's own flag) stays set.
    static void noteSettled(bool settled, bool& reported, int rounds, const char* then);

private:
    LayoutScheduler() = default;
    std::vector<std::weak_ptr<UIView>> pending_;
    std::optional<std::size_t> observer_;
    bool running_ = false;
    bool reportedUnsettled_ = false;
};

}  // namespace ui
