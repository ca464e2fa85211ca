/*
 * Puts a running transition under manual control through a panel added to the container's window.
 * animate creates the panel and reports an endless duration, after which the panel's callbacks
 * drive the coordinator and the container's layers. Finishing or cancelling leads to resume, which
 * detaches and hides the panel and flattens the scene, and clean then removes it. The coordinator
 * and its container are looked up anew in the callbacks that need them, and a callback does
 * nothing when they are gone.
 */
#include "Transitions/Debug/HeroDebugPlugin.hpp"

#include <cmath>
#include <limits>
#include <set>

#include "Transitions/Engine/HeroContext.hpp"
#include "Transitions/Engine/HeroTransition.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CAKeyframeAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

// The container's backdrop while the scene is tilted.
constexpr ui::CGFloat tiltedBackdropWhite = 0.85;

// Adds only the visible animation. The caller must also set the layer's own value, or the layer
// jumps back to the old one when the animation is removed.
void animateLayer(ui::CALayer& layer, const std::string& keyPath, ui::CAAnimationValue from,
                  ui::CAAnimationValue to) {
    auto animation = ui::CABasicAnimation::make(keyPath);
    animation->fromValue = std::move(from);
    animation->toValue = std::move(to);
    animation->timingFunction =
        ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeInEaseOut);
    animation->duration = HeroDebugPlugin::panelAnimationDuration;
    layer.add(animation, keyPath);
}

void animateLayerZPosition(ui::UIView& view, ui::CGFloat to) {
    auto& layer = *view.layer();
    // The current depth has to be read as the starting value before the new one is stored below.
    animateLayer(layer, "zPosition", layer.zPosition(), to);
    layer.setZPosition(to);
}

}  // namespace

bool& HeroDebugPlugin::showOnTop() {
    static bool onTop = false;
    return onTop;
}

// The slider runs from 0 to 1 when presenting and from 1 to 0 when dismissing, while the
// coordinator counts progress upwards in both cases. A dismissal with the slider at 0.3 is
// therefore 0.7 done. Without a coordinator the value passes unchanged.
double HeroDebugPlugin::directed(double value) const {
    const auto coordinator = hero();
    return !coordinator || coordinator->isPresenting ? value : 1 - value;
}

bool HeroDebugPlugin::anyViewMovesOnAnArc() const {
    const auto* context = this->context();
    if (!context) return false;
    for (const auto* views : {&context->fromViews(), &context->toViews()})
        for (const auto& view : *views)
            if (const auto state = (*context)[view]; state && state->arc && state->position) return true;
    return false;
}

double HeroDebugPlugin::animate(const Views& /*fromViews*/, const Views& /*toViews*/) {
    const auto coordinator = hero();
    // Returning 0 without a panel leaves the transition unheld when it must not be interactive or
    // has no container.
    if (!coordinator || coordinator->forceNotInteractive || !coordinator->container) return 0;
    debugView =
        HeroDebugView::make(coordinator->isPresenting ? 0.0F : 1.0F, anyViewMovesOnAnArc(), showOnTop());
    debugView->setFrame(coordinator->container->bounds());
    // The panel keeps only a weak reference, so plugin and panel don't keep each other alive. This
    // needs the plugin itself to be owned by a shared_ptr.
    debugView->delegate = weak_from_this();
    if (auto window = coordinator->container->window()) window->addSubview(debugView);
    // Lays the panel out in its hidden position first, so the animation below has a place to slide
    // in from.
    debugView->layoutSubviews();
    ui::UIView::animate(panelAnimationDuration, [panel = debugView] {
        panel->showControls = true;
        panel->layoutSubviews();
    });
    // An infinite duration keeps the transition from ending by itself; it waits for onDone.
    return std::numeric_limits<double>::infinity();
}

double HeroDebugPlugin::resume(double /*timePassed*/, Direction /*direction*/) {
    if (!debugView) return panelAnimationDuration;
    // Cut off first, so that nothing the panel does while sliding away reaches the coordinator
    // again.
    debugView->delegate.reset();
    ui::UIView::animate(panelAnimationDuration, [panel = debugView] {
        panel->showControls = false;
        panel->layoutSubviews();
        // The thumb glides to the nearer end of the slider, for example from 0.7 to 1.
        panel->debugSlider->setValue(std::round(panel->debugSlider->value()), true);
    });
    onPerspectiveToggled(false);
    return panelAnimationDuration;
}

void HeroDebugPlugin::clean() {
    if (debugView) debugView->removeFromSuperview();
    debugView = nullptr;
}

void HeroDebugPlugin::onDone() {
    const auto coordinator = hero();
    if (!debugView || !coordinator) return;
    // Past the halfway point the transition completes; at exactly 0.5 or below it is cancelled. A
    // dismissal with the slider at 0.8 has progress 0.2 and so cancels.
    if (directed(debugView->debugSlider->value()) > 0.5)
        coordinator->finish();
    else
        coordinator->cancel();
}

void HeroDebugPlugin::onProcessSliderChanged(float progress) {
    if (const auto coordinator = hero()) coordinator->update(directed(progress));
}

ui::CATransform3D HeroDebugPlugin::sceneTransform(ui::CGPoint translation, ui::CGFloat rotation,
                                                  ui::CGFloat scale) {
    auto transform = ui::CATransform3DIdentity;
    // Perspective divides by 1 - z / 4000, so a view at depth 20 looks about 0.5% larger.
    transform.m34 = -1 / perspectiveDistance;
    // Each call puts its step before the earlier ones, so points are turned first, then scaled,
    // moved and finally put in perspective. Reordering the calls would change the picture, for
    // instance by making the pan turn with the scene.
    transform = ui::CATransform3DTranslate(transform, translation.x, translation.y, 0);
    transform = ui::CATransform3DScale(transform, scale, scale, 1);
    return ui::CATransform3DRotate(transform, rotation, 0, 1, 0);
}

void HeroDebugPlugin::spreadInDepth(ui::UIView& container, ui::CATransform3D& target) {
    std::set<const ui::UIView*> raised;
    std::vector<ui::UIView*> flat;
    for (const auto& view : container.subviews()) {
        // Views with a depth of their own are remembered before anything moves, because flatten
        // restores them from this map.
        if (const auto z = view->layer()->zPosition(); z != 0) {
            raised.insert(view.get());
            zPositionMap[view.get()] = z;
        } else {
            flat.push_back(view.get());
        }
    }
    // Flat views are stacked in subview order: three of them get depths 0, 10 and 20. The lift is
    // then 30, so a view raised to 5 goes to 35 and stays in front of them. Views with negative
    // depth stay where they are, behind the stack.
    for (std::size_t index = 0; index < flat.size(); ++index)
        animateLayerZPosition(*flat[index], static_cast<ui::CGFloat>(index) * depthStep);
    const auto lift = static_cast<ui::CGFloat>(flat.size()) * depthStep;
    for (const auto& view : container.subviews())
        if (raised.contains(view.get()) && view->layer()->zPosition() > 0)
            animateLayerZPosition(*view, view->layer()->zPosition() + lift);
    // Starts from the panel's stored pan, turn and zoom, so switching the 3D view on again brings
    // back the last viewpoint.
    if (debugView) target = sceneTransform(debugView->translation, debugView->rotation, debugView->scale);
}

void HeroDebugPlugin::flatten(ui::UIView& container) {
    for (const auto& view : container.subviews()) {
        const auto saved = zPositionMap.find(view.get());
        // A view missing from the map goes to 0, the depth from which spread views started.
        animateLayerZPosition(*view, saved == zPositionMap.end() ? 0 : saved->second);
    }
    zPositionMap.clear();
}

void HeroDebugPlugin::onPerspectiveToggled(bool enabled) {
    const auto coordinator = hero();
    if (!coordinator || !coordinator->container) return;
    auto& container = *coordinator->container;
    auto target = ui::CATransform3DIdentity;
    if (enabled)
        spreadInDepth(container, target);
    else
        flatten(container);
    auto& layer = *container.layer();
    auto turn = ui::CABasicAnimation::make("sublayerTransform");
    // Read before the layer takes its new value at the end; otherwise the turn would start where
    // it finishes.
    turn->fromValue = layer.sublayerTransform();
    turn->toValue = target;
    turn->timingFunction = ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeInEaseOut);
    turn->duration = panelAnimationDuration;
    ui::UIView::animate(panelAnimationDuration, [container = coordinator->container] {
        container->setBackgroundColor(ui::UIColor::white(tiltedBackdropWhite, 1));
    });
    layer.add(turn, "debug");
    layer.setSublayerTransform(target);
}

// Sets the transform without the timed turn used for toggling, so the scene follows the fingers.
void HeroDebugPlugin::onViewTransformChanged(ui::CGPoint translation, ui::CGFloat rotation,
                                             ui::CGFloat scale) {
    const auto coordinator = hero();
    if (coordinator && coordinator->container)
        coordinator->container->layer()->setSublayerTransform(sceneTransform(translation, rotation, scale));
}

void HeroDebugPlugin::onArcCurveToggled(bool enabled) {
    // Old outlines go first in either case, so switching on twice never draws them double.
    for (const auto& layer : addedLayers) layer->removeFromSuperlayer();
    addedLayers.clear();
    const auto coordinator = hero();
    if (!enabled || !coordinator || !coordinator->container) return;
    auto& containerLayer = *coordinator->container->layer();
    // Iterates over a copy, because the loop adds layers to the same container.
    const auto sublayers = containerLayer.sublayers();
    for (const auto& sublayer : sublayers) {
        for (const auto& key : sublayer->animationKeys()) {
            const auto keyframes =
                std::dynamic_pointer_cast<const ui::CAKeyframeAnimation>(sublayer->animation(key));
            // Only keyframe animations that carry a path describe a curve; others are passed over.
            if (!keyframes || !keyframes->path) continue;
            auto path = ui::CAShapeLayer::make();
            // One depth step in front of the moving layer, so the curve isn't covered by it when
            // the views are spread.
            path->setZPosition(sublayer->zPosition() + depthStep);
            path->setPath(keyframes->path);
            path->setStrokeColor(ui::UIColor::blue().cgColor());
            path->setFillColor(ui::UIColor::clear().cgColor());
            containerLayer.addSublayer(path);
            addedLayers.push_back(path);
        }
    }
}

}  // namespace zova
