/*
 * Builds one emitter layer per emission and carries it through three stages: raining, fading,
 * removal. `emit` turns each content into a particle cell and animates the layer's birth rate down
 * to zero. When that animation ends, a transaction block starts the fade, with this view as
 * delegate, and `animationDidStop` removes the layer and reports back. The layer travels inside
 * the fade animation and carries its own completion, so overlapping emissions do not mix.
 */
#include "Presentation/SharedElements/Confetti/ConfettiView.hpp"

#include <cmath>
#include <numbers>

#include "Core/Theme/Fonts.hpp"
#include "ui/CAEmitterLayer.hpp"
#include "ui/CAKeyframeAnimation.hpp"
#include "ui/CAMediaTimingFunction.hpp"
#include "ui/CATransaction.hpp"
#include "ui/CATransition.hpp"
#include "ui/CGContext.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat pi = std::numbers::pi_v<ui::CGFloat>;

// One emission's layer: a one-point line along the top edge, and who to tell when it is done.
class ConfettiLayer : public ui::CAEmitterLayer {
public:
    std::function<void(bool)> completion;
    // The emitter line follows the layer's bounds: a width of 390 gives a 390 by 1 line centred at
    // x 195, y 0.
    void layoutSublayers() override {
        ui::CAEmitterLayer::layoutSublayers();
        emitterMode = ui::CAEmitterLayerMode::outline;
        emitterShape = ui::CAEmitterLayerShape::line;
        emitterSize = {bounds().width(), 1};
        emitterPosition = {bounds().width() * 0.5, 0};
    }
};

// Paths are drawn into a 12 by 12 point image, so a custom path has to fit that square from the
// origin; what lies outside is cut off. The triangle runs from (6, 0) to (12, 12) and (0, 12). A
// custom shape without a path yields an empty picture.
ui::CGPath shapePath(const ConfettiView::Content::ShapeItem& item) {
    using Shape = ConfettiView::Content::Shape;
    const ui::CGRect square{0, 0, ConfettiView::shapeSide, ConfettiView::shapeSide};
    ui::CGMutablePath path;
    switch (item.shape) {
        case Shape::circle:
            path.addEllipse(square);
            break;
        case Shape::triangle:
            path.move({square.midX(), 0});
            path.addLine({square.maxX(), square.maxY()});
            path.addLine({square.minX(), square.maxY()});
            path.addLine({square.midX(), 0});
            path.closeSubpath();
            break;
        case Shape::square:
            path.addRect(square);
            break;
        case Shape::custom:
            if (item.path) return *item.path;
            break;
    }
    return path;
}

// The particle's picture and its tint.
std::pair<ui::UIImage, std::optional<ui::UIColor>> particleImage(const ConfettiView::Content& content) {
    using Content = ConfettiView::Content;
    if (auto* shape = std::get_if<Content::ShapeItem>(&content.item)) {
        const auto path = shapePath(*shape);
        auto image = ui::UIGraphicsImageRenderer({ConfettiView::shapeSide, ConfettiView::shapeSide})
                         .image([&](ui::UIGraphicsImageRendererContext& context) {
                             auto& cg = context.cgContext();
                             cg.addPath(path);
                             // White, because the cell's colour multiplies the picture: the tint
                             // then comes out as exactly the requested colour.
                             cg.setFillColor(ui::UIColor::white());
                             cg.fillPath(ui::CGPathFillRule::winding);
                         });
        return {image, shape->color};
    }
    if (auto* picture = std::get_if<Content::ImageItem>(&content.item))
        return {picture->image, picture->color};
    const auto& text = std::get<Content::TextItem>(content.item);
    const ui::NSAttributedString string(text.text,
                                        {.font = Fonts::regular(static_cast<ui::CGFloat>(text.fontSize))});
    const ui::CGSize size = string.size();
    auto image = ui::UIGraphicsImageRenderer(size).image(
        [&](ui::UIGraphicsImageRendererContext&) { string.draw(ui::CGPoint{}); });
    // No tint, so emoji keep their own colours.
    return {image, std::nullopt};
}

ui::CAEmitterCell cell(const ConfettiView::Content& content) {
    ui::CAEmitterCell cell;
    cell.birthRate = ConfettiView::birthRate;
    cell.lifetime = ConfettiView::lifetime;
    // 50 times 10 gives a velocity of 500 points per second, with a range of 250. Changing the
    // birth rate or lifetime therefore also changes the speed.
    cell.velocity = cell.birthRate * cell.lifetime;
    cell.velocityRange = cell.velocity / 2;
    // Downwards from the top edge (this layer's y grows downwards).
    cell.emissionLongitude = pi / 2;
    cell.emissionRange = pi / 4;
    // Eight pi radians per second is four full turns.
    cell.spinRange = 8 * pi;
    cell.scaleRange = 0.25;
    // Gives a base scale of 0.75, with a range of 0.25.
    cell.scale = 1 - cell.scaleRange;
    auto [image, tint] = particleImage(content);
    cell.contents = image.cgImage();
    // Needed because `contents` is measured in pixels: a 12-point picture at scale 3 is 36 pixels
    // wide and would otherwise appear three times too large.
    cell.contentsScale = image.scale();
    if (tint) cell.color = tint->cgColor();
    return cell;
}

}  // namespace

ConfettiView::ConfettiView() { isUserInteractionEnabled = false; }

void ConfettiView::willMoveToSuperview(ui::UIView* newSuperview) {
    ui::UIView::willMoveToSuperview(newSuperview);
    if (newSuperview) {
        setFrame(newSuperview->bounds());
        isUserInteractionEnabled = false;
    } else {
        layer()->removeAllAnimations();
    }
}

void ConfettiView::emit(const std::vector<Content>& contents, double duration,
                        std::function<void(bool)> completion) {
    auto emitter = std::make_shared<ConfettiLayer>();
    std::vector<ui::CAEmitterCell> cells;
    for (const auto& content : contents) cells.push_back(cell(content));
    emitter->setFrame(bounds());
    emitter->setNeedsLayout();
    emitter->completion = std::move(completion);
    layer()->addSublayer(emitter);
    // Forces `layoutSublayers` now, so the line's shape, size and position are set before the
    // cells are handed over.
    emitter->layoutIfNeeded();
    emitter->setEmitterCells(std::move(cells));
    // An infinite or NaN duration stops here: no fade is scheduled, so the layer keeps raining and
    // `completion` is not called.
    if (!std::isfinite(duration)) return;
    auto fall = ui::CAKeyframeAnimation::make("birthRate");
    fall->duration = duration;
    fall->timingFunction = ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeIn);
    fall->fillMode = ui::CAMediaTimingFillMode::forwards;
    // The layer's rate multiplies that of its cells, so at 1 three contents give 150 particles a
    // second. It reaches zero at half of the eased progress, which ease-in places later than half
    // the duration; the rest lets particles already born keep falling.
    fall->values = {ui::CGFloat(1), ui::CGFloat(0), ui::CGFloat(0)};
    fall->keyTimes = {0, 0.5, 1};
    // Together with the forwards fill this holds the rate at zero; otherwise the layer's own rate
    // of 1 would return and new particles would appear during the fade.
    fall->isRemovedOnCompletion = false;
    emitter->setBirthRate(1);
    std::weak_ptr<ConfettiView> weakSelf = std::static_pointer_cast<ConfettiView>(shared_from_this());
    std::weak_ptr<ConfettiLayer> weakLayer = emitter;
    ui::CATransaction::begin();
    // Set before the animation is added, since the block waits only for animations added after it.
    // If the view or layer is gone by then, no fade starts and the completion is not called.
    ui::CATransaction::setCompletionBlock([weakSelf, weakLayer] {
        auto self = weakSelf.lock();
        auto layer = weakLayer.lock();
        if (!self || !layer) return;
        auto fade = ui::CATransition::make();
        fade->type = ui::CATransitionType::fade;
        fade->duration = fadeDuration;
        fade->timingFunction = ui::CAMediaTimingFunction::named(ui::CAMediaTimingFunctionName::easeOut);
        fade->delegate = std::static_pointer_cast<ui::CAAnimationDelegate>(self);
        fade->isRemovedOnCompletion = false;
        // Stored as a `CALayer` pointer on purpose: the `any_cast` in `animationDidStop` needs
        // that exact type and would give null for a `ConfettiLayer` pointer.
        fade->setValue(std::static_pointer_cast<ui::CALayer>(layer), kAnimationLayerKey);
        layer->add(fade, "fade");
        // The transition fades towards this value, which also keeps the layer invisible until it
        // is removed.
        layer->setOpacity(0);
    });
    emitter->add(fall, "birthRate");
    ui::CATransaction::commit();
}

void ConfettiView::animationDidStop(ui::CAAnimation& animation, bool finished) {
    const std::any* stored = animation.value(kAnimationLayerKey);
    // Animations without a stored layer are not emission fades and are ignored.
    if (!stored) return;
    const auto* layer = std::any_cast<std::shared_ptr<ui::CALayer>>(stored);
    auto confetti = layer ? std::dynamic_pointer_cast<ConfettiLayer>(*layer) : nullptr;
    if (!confetti) return;
    // The finished fade stays attached and owns a reference to this layer, so dropping it releases
    // that hold.
    confetti->removeAllAnimations();
    confetti->removeFromSuperlayer();
    // Moved into a local first, so the handler does not run from inside the layer being discarded.
    if (auto done = std::move(confetti->completion)) done(finished);
}

}  // namespace zova
