/*
 * Shows a stroke segment travelling round a ring, with a glow that scales along with the segment's
 * end. Both are driven by Core Animation: the layers hold the resting values, and animateSegment
 * lays keyed animations over them. Pausing works on the clocks of the segment and glow layers,
 * which are stopped and restarted together. Either way of placing the segment resumes those clocks
 * first.
 */
#include "Presentation/SharedElements/ProgressRings/ZovaProgressView.hpp"

#include <algorithm>
#include <cmath>

#include "ui/CAAnimationGroup.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CADisplayLink.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CATransform3D.hpp"
#include "ui/UIBezierPath.hpp"

namespace zova {
namespace {

// The background ring is the fill colour at this opacity.
constexpr ui::CGFloat kBackgroundRingAlpha = 0.2;
// The glow is a radial gradient from the first colour at this opacity to clear.
constexpr ui::CGFloat kGlowAlpha = 0.35;

std::shared_ptr<ui::CABasicAnimation> linear(const char* keyPath, ui::CGFloat from, ui::CGFloat to) {
    auto animation = ui::CABasicAnimation::make(keyPath);
    animation->fromValue = from;
    animation->toValue = to;
    return animation;
}

// Stops the layer's clock at its present local time. That time has to be read before the speed
// becomes 0, and storing it as the time offset keeps the picture where it was instead of jumping.
void pauseLayer(ui::CALayer& layer) {
    if (layer.speed() == 0) return;
    const double now = layer.convertTime(ui::CACurrentMediaTime(), nullptr);
    layer.setSpeed(0);
    layer.setTimeOffset(now);
}

// Restarts the clock from the paused moment by shifting the begin time by the length of the pause.
// If the layer stopped at local time 10 and the clock now reads 14, the begin time becomes 4 and
// local time continues from 14 - 4 = 10. A running layer is left alone, since its offset of 0
// would throw its local time back to 0.
void resumeLayer(ui::CALayer& layer) {
    if (layer.speed() != 0) return;
    const double pausedAt = layer.timeOffset();
    layer.setSpeed(1);
    layer.setTimeOffset(0);
    // The old begin time must be cleared before the conversion below, or the shift from an earlier
    // pause would be counted in it.
    layer.setBeginTime(0);
    layer.setBeginTime(layer.convertTime(ui::CACurrentMediaTime(), nullptr) - pausedAt);
}

}  // namespace

ZovaProgressView::ZovaProgressView(ui::UIColor fillColor, std::vector<ui::UIColor> colors,
                                   ui::CGFloat lineWidth)
    : lineWidth_(lineWidth),
      backgroundRing_(ui::CAShapeLayer::make()),
      segmentLayer_(ui::CAShapeLayer::make()),
      glowLayer_(ui::CAGradientLayer::make()) {
    // The glow takes the first of the colours, or the fill colour when the list is empty.
    const auto glowColor = colors.empty() ? fillColor : colors.front();
    glowLayer_->type = ui::CAGradientLayerType::radial;
    glowLayer_->setColors(
        {glowColor.withAlphaComponent(kGlowAlpha).cgColor(), glowColor.withAlphaComponent(0).cgColor()});
    glowLayer_->setStartPoint({0.5, 0.5});
    glowLayer_->setEndPoint({1, 1});

    backgroundRing_->setFillColor(std::nullopt);
    backgroundRing_->setStrokeColor(fillColor.withAlphaComponent(kBackgroundRingAlpha).cgColor());
    backgroundRing_->setLineWidth(lineWidth);

    segmentLayer_->setFillColor(std::nullopt);
    segmentLayer_->setStrokeColor(fillColor.cgColor());
    segmentLayer_->setLineWidth(lineWidth);
    segmentLayer_->lineCap = ui::CGLineCap::round;
    segmentLayer_->setStrokeStart(0);
    segmentLayer_->setStrokeEnd(0);

    layer()->addSublayer(glowLayer_);
    layer()->addSublayer(backgroundRing_);
    layer()->addSublayer(segmentLayer_);
    glowLayer_->setTransform(ui::CATransform3DMakeScale(glowScale(0), glowScale(0), 1));
}

ui::CGFloat ZovaProgressView::glowScale(ui::CGFloat end) { return glowScale(end, end); }

// Both branches meet at 1 when the end is 0.4. On the falling one an end of 0.7 gives 1 - 0.3 * 2
// / 3 = 0.8, and an end of 1 gives 0.6.
ui::CGFloat ZovaProgressView::glowScale(ui::CGFloat end, ui::CGFloat branchOf) {
    constexpr ui::CGFloat kTurn = 0.4;  // the end of the in-breath: the glow is at its largest
    if (branchOf <= kTurn) return end + 0.6;
    return 1 - (end - kTurn) * 2.0 / 3.0;
}

void ZovaProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto area = bounds();
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    for (const auto& ring : {backgroundRing_, segmentLayer_}) ring->setFrame(area);
    const ui::CGFloat side = std::min(area.size.width, area.size.height);
    // Half the line width is taken off so the stroke stays inside the view: a side of 100 with a
    // line of 10 gives a radius of 45. The lower bound of 0 covers a view narrower than its own
    // line, such as one not yet sized.
    const ui::CGFloat radius = std::max<ui::CGFloat>(0, side / 2 - lineWidth_ / 2);
    const ui::CGPoint centre{area.size.width / 2, area.size.height / 2};
    // Clockwise from the top, one full turn.
    const auto circle = ui::UIBezierPath::arc(centre, radius, -M_PI / 2, 3 * M_PI / 2, true);
    backgroundRing_->setPath(circle.cgPath());
    segmentLayer_->setPath(circle.cgPath());
    // The glow keeps its scale transform; only its bounds and position follow the view.
    glowLayer_->setBounds({{0, 0}, {side, side}});
    // A layer's frame is not meaningful under a scale transform, which is why the glow is placed
    // by its centre.
    glowLayer_->setPosition(centre);
    ui::CATransaction::commit();
}

void ZovaProgressView::animateSegment(ui::CGFloat startFrom, ui::CGFloat startTo, ui::CGFloat endFrom,
                                      ui::CGFloat endTo, double duration) {
    // An animation added to a layer whose speed is 0 would not advance.
    resume();
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    // The targets are stored before the animations are added, because a finished animation is
    // removed and the layer then shows its stored values. Without this the segment would snap
    // back.
    segmentLayer_->setStrokeStart(startTo);
    segmentLayer_->setStrokeEnd(endTo);
    glowLayer_->setTransform(ui::CATransform3DMakeScale(glowScale(endTo), glowScale(endTo), 1));
    ui::CATransaction::commit();
    if (duration <= 0) {
        // Nothing to move through: the resting values are the picture.
        segmentLayer_->removeAnimation(kSegmentAnimationKey);
        glowLayer_->removeAnimation(kGlowAnimationKey);
        return;
    }
    const auto timing = ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::linear);
    auto segment = std::make_shared<ui::CAAnimationGroup>();
    auto start = linear("strokeStart", startFrom, startTo);
    auto end = linear("strokeEnd", endFrom, endTo);
    // Members of a group keep their own timing: each spans the whole move.
    for (const auto& member : {start, end}) {
        member->duration = duration;
        member->timingFunction = timing;
    }
    segment->animations = {start, end};
    segment->duration = duration;
    segment->timingFunction = timing;
    // Adding under the same key replaces a move still in progress.
    segmentLayer_->add(segment, kSegmentAnimationKey);

    // The starting scale is taken on the target's branch, so one linear animation fits the whole
    // move: from 0.4 to 1 the glow goes from 1 to 0.6.
    auto glow = linear("transform.scale", glowScale(endFrom, endTo), glowScale(endTo));
    glow->duration = duration;
    glow->timingFunction = timing;
    glowLayer_->add(glow, kGlowAnimationKey);
}

void ZovaProgressView::setSegment(ui::CGFloat start, ui::CGFloat end) {
    resume();
    // A running animation hides the stored values, so it has to go for the new segment to show.
    segmentLayer_->removeAllAnimations();
    glowLayer_->removeAllAnimations();
    ui::CATransaction::begin();
    ui::CATransaction::setDisableActions(true);
    segmentLayer_->setStrokeStart(start);
    segmentLayer_->setStrokeEnd(end);
    glowLayer_->setTransform(ui::CATransform3DMakeScale(glowScale(end), glowScale(end), 1));
    ui::CATransaction::commit();
}

void ZovaProgressView::pause() {
    pauseLayer(*segmentLayer_);
    pauseLayer(*glowLayer_);
}

// Asking the segment layer is enough, as pause and resume treat both layers alike.
bool ZovaProgressView::isPaused() const { return segmentLayer_->speed() == 0; }

void ZovaProgressView::resume() {
    resumeLayer(*segmentLayer_);
    resumeLayer(*glowLayer_);
}

}  // namespace zova
