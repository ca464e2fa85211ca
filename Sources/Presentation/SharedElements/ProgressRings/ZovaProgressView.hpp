#pragma once

#include <memory>
#include <vector>

#include "ui/CAGradientLayer.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A ring with a travelling stroke segment and a soft glow behind it: a faint background ring,
// the segment (from `strokeStart` to `strokeEnd` of the circle, clockwise from the top) and a
// radial glow whose scale follows the segment's end, growing from 0.6 to 1 while the end runs
// to 0.4 and shrinking back to 0.6 as it runs on to 1 (the in-breath and the out-breath).
class ZovaProgressView : public ui::UIView {
public:
    static constexpr const char* kSegmentAnimationKey = "com.lumenor.progressViewAnimationLayer";
    static constexpr const char* kGlowAnimationKey = "com.lumenor.progressViewGradientLayer";

    ZovaProgressView(ui::UIColor fillColor, std::vector<ui::UIColor> colors, ui::CGFloat lineWidth);
    static std::shared_ptr<ZovaProgressView> make(ui::UIColor fillColor, std::vector<ui::UIColor> colors,
                                                  ui::CGFloat lineWidth) {
        return std::make_shared<ZovaProgressView>(std::move(fillColor), std::move(colors), lineWidth);
    }

    // The glow's scale for a segment ending at `end`.
    static ui::CGFloat glowScale(ui::CGFloat end);
    // The scale of `end` on the branch (rising up to 0.4, falling above) that `branchOf` lies
    // on: a move animates both of its ends on the branch of its target.
    static ui::CGFloat glowScale(ui::CGFloat end, ui::CGFloat branchOf);

    // Moves the segment linearly over `duration` seconds: its start from `startFrom` to
    // `startTo`, its end from `endFrom` to `endTo`, the glow with the end. The resting values
    // become the targets. A paused ring is resumed first.
    void animateSegment(ui::CGFloat startFrom, ui::CGFloat startTo, ui::CGFloat endFrom, ui::CGFloat endTo,
                        double duration);
    // Places the segment at once, dropping running animations.
    void setSegment(ui::CGFloat start, ui::CGFloat end);
    // Freezes the segment and the glow where they are now.
    void pause();
    bool isPaused() const;

    const std::shared_ptr<ui::CAShapeLayer>& segmentLayer() const { return segmentLayer_; }
    const std::shared_ptr<ui::CAGradientLayer>& glowLayer() const { return glowLayer_; }

    void layoutSubviews() override;

private:
    void resume();

    ui::CGFloat lineWidth_;
    std::shared_ptr<ui::CAShapeLayer> backgroundRing_;
    std::shared_ptr<ui::CAShapeLayer> segmentLayer_;
    std::shared_ptr<ui::CAGradientLayer> glowLayer_;
};

}  // namespace zova
