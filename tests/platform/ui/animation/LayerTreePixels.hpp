#pragma once

// What the layer tests share: changes made without implicit animations, a tree's pixels as the
// compositor paints them, and a layer that counts how often its own drawing runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/CABasicAnimation.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGDrawingInMotion.hpp"
#include "ui/UIColor.hpp"

namespace ui {

using Pixels = std::vector<std::uint8_t>;

// A one-second linear animation of `key` from `from` to `to`.
inline std::shared_ptr<CABasicAnimation> linear(const char* key, CAAnimationValue from, CAAnimationValue to) {
    auto animation = CABasicAnimation::make(key);
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = 1;
    animation->timingFunction = CAMediaTimingFunction::named(CAMediaTimingFunctionName::linear);
    return animation;
}

inline void withoutActions(const std::function<void()>& change) {
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    change();
    CATransaction::commit();
}

// The bytes of `root` painted into a square bitmap of `side` points at `scale`, drawn as while
// something moves when `inMotion` is set.
inline Pixels paintedPixels(CALayer& root, CGFloat side, CGFloat scale, bool inMotion = false) {
    auto context = CGContext::bitmap(std::size_t(side * scale), std::size_t(side * scale), scale);
    if (inMotion) CGContextSetDrawingInMotion(*context, true);
    root.render(*context);
    const std::uint8_t* data = context->data();
    return {data, data + context->bytesPerRow() * context->height()};
}

// A small picture: a translucent field of `hue` and an opaque disc, for trees whose composites
// are compared across ways of painting them.
inline CGImage fieldAndDisc(CGFloat hue, CGSize size = {48, 40}) {
    auto bitmap = CGContext::bitmap(std::size_t(size.width), std::size_t(size.height), 1);
    bitmap->setFillColor(CGColor{0.9, hue, 0.2, 0.85});
    bitmap->fill({0, 0, size.width, size.height});
    bitmap->setFillColor(CGColor{0.1, 0.6, hue, 1});
    bitmap->fillEllipse({size.width / 8, 4, size.height * 0.75, size.height * 0.75});
    return *std::move(*bitmap).takeImage();
}

// Adds to `root` a layer faded to 0.55 over a yellow background at `frame`, holding `picture` in a
// 100 x 40 point sublayer with `cornerRadius` (clipped when rounded): a group laid over through
// its alpha, with a picture composited inside it.
inline void addFadedGroup(CALayer& root, const CGRect& frame, const CGImage& picture,
                          CGFloat cornerRadius = 0) {
    auto faded = CALayer::make();
    faded->setFrame(frame);
    faded->setOpacity(0.55f);
    faded->setBackgroundColor(UIColor(0.8, 0.8, 0.2, 1).cgColor());
    auto inside = CALayer::make();
    inside->setFrame({20, 10, 100, 40});
    if (cornerRadius > 0) {
        inside->setCornerRadius(cornerRadius);
        inside->setMasksToBounds(true);
    }
    inside->setContents(picture);
    faded->addSublayer(inside);
    root.addSublayer(faded);
}

// A white disc inset by 4 points that counts its draws, to tell a repaint from kept pixels.
class CountingLayer final : public CALayer {
public:
    mutable int draws = 0;
    void drawOwnContent(CGContext& context) const override {
        ++draws;
        context.setFillColor(UIColor::white().cgColor());
        context.fillEllipse(bounds().insetBy(4, 4));
    }
};

}  // namespace ui
