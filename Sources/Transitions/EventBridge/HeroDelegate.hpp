#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Core/Locator/LocatorEntry.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "Transitions/Engine/HeroTransitionDelegate.hpp"
#include "reactive/ObservableObject.hpp"
#include "reactive/PassthroughSubject.hpp"
#include "reactive/Published.hpp"
#include "reactive/Void.hpp"

namespace ui {
class UIView;
}

namespace zova {

// The last state a coordinator reported, with the coordinator.
struct HeroStateUpdate {
    std::shared_ptr<HeroTransition> transition;
    HeroTransitionState state;
    bool operator==(const HeroStateUpdate&) const = default;
};

// The last progress a coordinator reported, with the coordinator.
struct HeroProgressUpdate {
    std::shared_ptr<HeroTransition> transition;
    double progress;
    bool operator==(const HeroProgressUpdate&) const = default;
};

// The shared coordinator's delegate: publishes whether a transition runs, its state and its
// progress for screens to observe, and moves the app's tab bar out of the way while a
// presentation runs. The tab bar is replaced by a snapshot that slides down off the screen as
// its shadow fades; the snapshot is kept while the presented screen shows and slides back when
// the dismissal runs. Main thread only; subscribers hear every change synchronously, before the
// field takes its new value.
class HeroDelegate : public HeroTransitionDelegate, public reactive::ObservableObject {
public:
    // How long the tab bar takes to slide away or back.
    static constexpr double tabBarSlideDuration = 0.5;

    // The bar that slides away; the app's tab-bar controller hands over its own.
    std::weak_ptr<ui::UIView> tabBar;

    std::shared_ptr<ui::UIView> tabBarSnapshot;
    float tabBarShadowOpacity = 0;

    reactive::Published<bool> isTransitioning{*this, false};
    reactive::Published<std::optional<HeroStateUpdate>> heroState{*this, std::nullopt};
    reactive::Published<std::optional<HeroProgressUpdate>> currentTransitionProgress{*this, std::nullopt};
    reactive::PassthroughSubject<reactive::Void> willBeginTransitionDismiss;
    reactive::PassthroughSubject<reactive::Void> willEndTransitionDismiss;

    void heroTransitionDidUpdateState(HeroTransition& transition, HeroTransitionState state) override;
    void heroTransitionDidUpdateProgress(HeroTransition& transition, double progress) override;

private:
    void replaceTabBarWithSnapshot(HeroTransition& transition);
    void bringSnapshotBack(HeroTransition& transition);
    void slideTabBar(bool presenting);
    void endTransition(bool presenting);
};

template <>
struct LocatorEntry<HeroDelegate> {
    static constexpr std::string_view name = "HeroDelegate";
};

}  // namespace zova
