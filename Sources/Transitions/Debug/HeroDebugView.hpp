#pragma once

#include <memory>
#include <numbers>

#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UIView.hpp"

namespace ui {
class UIButton;
class UIPanGestureRecognizer;
class UIPinchGestureRecognizer;
class UISlider;
}  // namespace ui

namespace zova {

// What the debug panel asks of whoever inspects the transition.
class HeroDebugViewDelegate {
public:
    virtual ~HeroDebugViewDelegate() = default;
    virtual void onDone() = 0;
    virtual void onProcessSliderChanged(float progress) = 0;
    virtual void onPerspectiveToggled(bool enabled) = 0;
    virtual void onArcCurveToggled(bool enabled) = 0;
    virtual void onViewTransformChanged(ui::CGPoint translation, ui::CGFloat rotation, ui::CGFloat scale) = 0;
};

// A strip along the bottom (or top) edge with a progress slider, "Done", "3D View" and, when
// asked for, "Show Arc". While "3D View" is selected a one-finger pan turns the scene about
// the vertical axis and a pinch zooms and moves it.
class HeroDebugView : public ui::UIView, public ui::UIGestureRecognizerDelegate {
public:
    // The panel's height above the safe-area inset, and how far off screen it hides.
    static constexpr ui::CGFloat barHeight = 72;
    static constexpr ui::CGFloat hiddenOffset = 8;
    static constexpr ui::CGFloat margin = 10;
    static constexpr ui::CGFloat sliderTop = 28;
    static constexpr ui::CGFloat sliderHeight = 44;
    static constexpr ui::CGFloat buttonTop = 4;
    // Points of horizontal pan per radian of turn, and the zoom range of the pinch.
    static constexpr ui::CGFloat panPointsPerRadian = 150;
    static constexpr ui::CGFloat smallestScale = 0.2;
    static constexpr ui::CGFloat largestScale = 1;

    // Use `make`: the controls are added once the panel is held.
    explicit HeroDebugView(bool showOnTop);
    static std::shared_ptr<HeroDebugView> make(float initialProgress, bool showArcCurveButton,
                                               bool showOnTop);

    std::shared_ptr<ui::UIView> backgroundView;
    std::shared_ptr<ui::UISlider> debugSlider;
    std::shared_ptr<ui::UIButton> perspectiveButton;
    std::shared_ptr<ui::UIButton> doneButton;
    std::shared_ptr<ui::UIButton> arcCurveButton;
    std::weak_ptr<HeroDebugViewDelegate> delegate;
    std::shared_ptr<ui::UIPanGestureRecognizer> panGR;
    std::shared_ptr<ui::UIPinchGestureRecognizer> pinchGR;
    bool showControls = false;
    bool showOnTop = false;
    ui::CGFloat rotation = std::numbers::pi / 6;
    ui::CGFloat scale = 0.6;
    ui::CGPoint translation{};
    ui::CGFloat startRotation = 0;
    ui::CGPoint startLocation{};
    ui::CGPoint startTranslation{};
    ui::CGFloat startScale = 1;

    void layoutSubviews() override;
    bool gestureRecognizerShouldBegin(ui::UIGestureRecognizer& recognizer) override;

    // The actions, also reachable for a scripted session.
    void onDone();
    void onPerspective();
    void onDisplayArcCurve();
    void onSlide();
    // The turn after a horizontal pan of `panX` points from `start`, kept within −π…π.
    static ui::CGFloat rotationAfterPan(ui::CGFloat start, ui::CGFloat panX);
    // The zoom after a pinch of `pinchScale` from `start`, kept within the zoom range.
    static ui::CGFloat scaleAfterPinch(ui::CGFloat start, ui::CGFloat pinchScale);

private:
    void makeControls(float initialProgress, bool showArcCurveButton);
    void attachGestures();
    void pan(ui::UIPanGestureRecognizer& recognizer);
    void pinch(ui::UIPinchGestureRecognizer& recognizer);
    void tellTransform();
};

}  // namespace zova
