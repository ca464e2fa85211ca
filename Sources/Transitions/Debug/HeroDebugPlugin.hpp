#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Transitions/Debug/HeroDebugView.hpp"
#include "Transitions/Engine/HeroPlugin.hpp"

namespace ui {
class CALayer;
}

namespace zova {

// Holds every transition it joins at its animating phase and hands it to the debug panel: the
// slider scrubs, "Done" finishes or cancels from where the slider stands, "3D View" spreads the
// container's views in depth and tilts them, "Show Arc" draws the views' motion paths. Enabled
// through the plugin registry by a developer; no screen enables it. Main thread only.
class HeroDebugPlugin : public HeroPlugin,
                        public HeroDebugViewDelegate,
                        public std::enable_shared_from_this<HeroDebugPlugin> {
public:
    // How long the panel slides and the scene turns.
    static constexpr double panelAnimationDuration = 0.4;
    // Depth between spread views, and the perspective's eye distance.
    static constexpr ui::CGFloat depthStep = 10;
    static constexpr ui::CGFloat perspectiveDistance = 4000;
    // The panel along the top edge instead of the bottom one.
    static bool& showOnTop();

    std::shared_ptr<HeroDebugView> debugView;
    std::map<const ui::UIView*, ui::CGFloat> zPositionMap;
    std::vector<std::shared_ptr<ui::CALayer>> addedLayers;

    double animate(const Views& fromViews, const Views& toViews) override;
    double resume(double timePassed, Direction direction) override;
    void clean() override;

    void onDone() override;
    void onProcessSliderChanged(float progress) override;
    void onPerspectiveToggled(bool enabled) override;
    void onArcCurveToggled(bool enabled) override;
    void onViewTransformChanged(ui::CGPoint translation, ui::CGFloat rotation, ui::CGFloat scale) override;

    // The tilted scene: perspective, then the pan and zoom, then the turn about the vertical axis.
    static ui::CATransform3D sceneTransform(ui::CGPoint translation, ui::CGFloat rotation, ui::CGFloat scale);

private:
    bool anyViewMovesOnAnArc() const;
    void spreadInDepth(ui::UIView& container, ui::CATransform3D& target);
    void flatten(ui::UIView& container);
    // The view's progress in the transition's own direction.
    double directed(double value) const;
};

}  // namespace zova
