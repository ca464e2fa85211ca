/*
 * Runs a transition's views by keeping one view context per view and treating them as a group.
 * Starting takes two passes: the first settles the durations that can be known view by view, the
 * second fills in those that depend on the longest and starts everything. Seeking, resuming and
 * live changes then go to the contexts made at the start, until cleaning drops them. The times
 * returned are the longest that a context reports or was given.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "Transitions/Engine/HeroAnimator.hpp"
#include "Transitions/Engine/HeroAnimatorViewContext.hpp"
#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroTransition.hpp"

namespace zova {

// The built-in animator: for every view it animates it makes a view context of `ViewContext`,
// hands it the view's snapshot and target state, gives it a duration (the state's, or one by how
// far the view moves), and then forwards the coordinator's calls to its view contexts.
template <typename ViewContext>
class HeroDefaultAnimator final : public HeroAnimator,
                                  public std::enable_shared_from_this<HeroDefaultAnimator<ViewContext>> {
public:
    std::shared_ptr<HeroTransition> hero() const override { return hero_.lock(); }
    void setHero(std::weak_ptr<HeroTransition> hero) override { hero_ = std::move(hero); }
    // Null once the transition is gone. The raw pointer keeps nothing alive, so the methods here
    // ask for it on each call and do not store it.
    HeroContext* context() const {
        auto transition = hero();
        return transition ? transition->context().get() : nullptr;
    }
    const std::unordered_map<std::shared_ptr<ui::UIView>, std::shared_ptr<ViewContext>>& viewContexts()
        const {
        return viewContexts_;
    }

    bool canAnimate(const std::shared_ptr<ui::UIView>& view, bool appearing) override {
        auto* context = this->context();
        if (!context || !view) return false;
        const auto state = (*context)[view];
        return state && ViewContext::canAnimate(*view, *state, appearing);
    }

    double animate(const Views& fromViews, const Views& toViews) override {
        for (const auto& view : fromViews) makeViewContext(view, false);
        // The map holds one context per view, so a view in both lists ends up with the appearing
        // one made here.
        for (const auto& view : toViews) makeViewContext(view, true);
        double longest = 0;
        for (auto& [view, viewContext] : viewContexts_) {
            const auto& state = viewContext->targetState;
            double d;
            // An infinite duration means "as long as the longest". Such a view still adds its
            // distance-based time to the maximum, but its own duration waits for the second pass.
            if (!state.duration || std::isinf(*state.duration)) {
                d = distanceBasedDuration(*viewContext->snapshot, state.position, state.size,
                                          state.transform);
                if (!state.duration) viewContext->duration = d;
            } else {
                d = *state.duration;
                viewContext->duration = d;
            }
            longest = std::max(longest, d);
        }
        for (auto& [view, viewContext] : viewContexts_) {
            const auto& duration = viewContext->targetState.duration;
            // This must be set before startAnimating, which reads the duration. If the other views
            // take 0.3 and 0.5, this one gets at least 0.5.
            if (duration && std::isinf(*duration)) viewContext->duration = longest;
            longest = std::max(longest, viewContext->startAnimating());
        }
        return longest;
    }

    void seekTo(double timePassed) override {
        for (auto& [view, viewContext] : viewContexts_) viewContext->seekTo(timePassed);
    }

    double resume(double timePassed, Direction direction) override {
        double longest = 0;
        for (auto& [view, viewContext] : viewContexts_) {
            const auto& state = viewContext->targetState;
            if (!state.duration) {
                const double d = distanceBasedDuration(*viewContext->snapshot, state.position, state.size,
                                                       state.transform);
                // Leaves time for the distance still to go: with a duration of 0.3, 0.2 passed and
                // 0.25 needed from here, it becomes 0.45. Durations set by the state are not
                // stretched.
                viewContext->duration = std::max(viewContext->duration, d + timePassed);
            }
            longest = std::max(longest, viewContext->resume(timePassed, direction));
        }
        return longest;
    }

    void apply(const HeroTargetState& state, const std::shared_ptr<ui::UIView>& view) override {
        // A view without a context is skipped silently.
        if (auto found = viewContexts_.find(view); found != viewContexts_.end()) found->second->apply(state);
    }

    void changeTarget(const HeroTargetState& state, bool isDestination,
                      const std::shared_ptr<ui::UIView>& view) override {
        if (auto found = viewContexts_.find(view); found != viewContexts_.end())
            found->second->changeTarget(state, isDestination);
    }

    void clean() override {
        for (auto& [view, viewContext] : viewContexts_) viewContext->clean();
        viewContexts_ = {};
    }

private:
    void makeViewContext(const std::shared_ptr<ui::UIView>& view, bool appearing) {
        auto* context = this->context();
        auto state = context ? (*context)[view] : std::nullopt;
        if (!state) return;  // only views that passed `canAnimate`, which have a state
        auto snapshot = context->snapshotView(view, false);
        // The context gets only a weak pointer back, since a shared one would form a cycle with
        // the map. The animator itself must be owned by a shared_ptr for that pointer to lead
        // anywhere.
        viewContexts_[view] =
            std::make_shared<ViewContext>(this->weak_from_this(), snapshot, *state, appearing);
    }

    std::weak_ptr<HeroTransition> hero_;
    std::unordered_map<std::shared_ptr<ui::UIView>, std::shared_ptr<ViewContext>> viewContexts_;
};

}  // namespace zova
