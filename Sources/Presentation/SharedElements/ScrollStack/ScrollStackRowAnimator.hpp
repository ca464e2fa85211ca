#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/ScrollStack/ScrollStackRow.hpp"
#include "ui/UIViewPropertyAnimator.hpp"

namespace zova {

// One choreographed hide or show of a scroll-stack row: the hosted controller animates its
// content with a spring while the stack collapses or expands the row before, during or after
// that animation; `fractionalCompletion` is told when the controller's fraction of the
// duration has passed. The animator keeps itself alive until its spring has completed.
class ScrollStackRowAnimator : public std::enable_shared_from_this<ScrollStackRowAnimator> {
public:
    // Durations used when the row's controller does not take part.
    static constexpr double defaultDuration = 0.25;
    static constexpr double defaultFractionalDelay = 0.25;
    static constexpr double defaultDamping = 1;
    static constexpr double stackAnimationDuration = 0.25;

    ScrollStackRowAnimator(std::shared_ptr<ScrollStackRow> row, bool toHidden,
                           std::function<void(bool)> completion, std::function<void()> fractionalCompletion);

    void start(bool animateStack, bool waitStackAnimation);

    const std::shared_ptr<ScrollStackRow>& targetRow() const { return targetRow_; }
    bool toHidden() const { return toHidden_; }

private:
    std::shared_ptr<ScrollStackRow> targetRow_;
    bool toHidden_;
    std::function<void()> internalHandler_;
    std::function<void(bool)> completion_;
    std::function<void()> fractionalCompletion_;
    // Held until its completion has run (the completion lets go of it on the next turn).
    std::shared_ptr<ui::UIViewPropertyAnimator> animator_;
};

}  // namespace zova
