/*
 * Turns a rating and its settings into the layers that draw it, keeping no state between calls.
 * The row is built star by star: the rating is split into one fill level per star, the level picks
 * a filled, empty or partial layer, and the finished row is then given its x positions. A partial
 * star is two whole stars stacked, the upper one cut by its bounds, which works because star
 * containers clip and are anchored at their corner. Measuring a finished row and making the text
 * layer are separate steps that rely on the same corner placement.
 */
#include "Presentation/SharedElements/Views/Rating/RatingViewLayers.hpp"

#include <algorithm>
#include <numbers>

#include "Presentation/SharedElements/Views/Rating/RatingValue.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace {

// Layers made by hand start with a contents scale of 1, which looks blurred on denser screens, so
// the layers here are given this one.
ui::CGFloat screenScale() { return ui::UIScreen::main()->scale(); }

// Layers here are placed by their top-left corner.
void placeAt(ui::CALayer& layer, ui::CGRect frame) {
    // With the anchor in the corner, a later change of the bounds' width leaves the left edge
    // where it is; the cut in makePartialStarLayer depends on that.
    layer.setAnchorPoint({0, 0});
    layer.setBounds({{0, 0}, frame.size});
    layer.setPosition(frame.origin);
}

}  // namespace

std::vector<std::shared_ptr<ui::CALayer>> RatingViewLayers::makeStarLayers(double rating,
                                                                           const RatingViewSettings& settings,
                                                                           bool rightToLeft) {
    std::vector<std::shared_ptr<ui::CALayer>> layers;
    // A negative count becomes 0, which gives an empty row and keeps the upper limit of the clamp
    // below from falling under its lower one.
    const int total = std::max(settings.totalStars, 0);
    // NaN and both infinities count as 0, so an infinite rating draws empty stars, not full ones.
    double remaining = std::isfinite(rating) ? std::clamp(rating, 0.0, static_cast<double>(total)) : 0;
    for (int star = 0; star < total; ++star) {
        // For a rating of 3.5 with five stars, `remaining` runs 3.5, 2.5, 1.5, 0.5, -0.5, so the
        // levels before rounding are 1, 1, 1, 0.5 and 0.
        const double level = RatingValue::rounded(std::clamp(remaining, 0.0, 1.0), settings.fillMode, 1);
        if (level >= 1)
            layers.push_back(makeStarLayer(true, settings));
        else if (level > 0)
            layers.push_back(makePartialStarLayer(level, settings, rightToLeft));
        else
            layers.push_back(makeStarLayer(false, settings));
        remaining -= 1;
    }
    // Reversing must come before placing, since x follows the order in the vector; the first star
    // then ends up rightmost.
    if (rightToLeft) std::reverse(layers.begin(), layers.end());
    placeStarLayers(layers, settings.starMargin);
    return layers;
}

void RatingViewLayers::placeStarLayers(const std::vector<std::shared_ptr<ui::CALayer>>& layers,
                                       double margin) {
    ui::CGFloat x = 0;
    for (const auto& layer : layers) {
        layer->setAnchorPoint({0, 0});
        layer->setPosition({x, layer->position().y});
        // Stars 20 wide with a margin of 5 start at 0, 25, 50 and so on.
        x += layer->bounds().width() + margin;
    }
}

std::shared_ptr<ui::CALayer> RatingViewLayers::makeStarContainerLayer(double size) {
    auto layer = ui::CALayer::make();
    placeAt(*layer, {0, 0, size, size});
    // Clipping is what lets a partial star be cut by narrowing this layer's bounds.
    layer->setMasksToBounds(true);
    layer->setContentsScale(screenScale());
    return layer;
}

std::shared_ptr<ui::CALayer> RatingViewLayers::makeStarLayer(bool filled,
                                                             const RatingViewSettings& settings) {
    auto container = makeStarContainerLayer(settings.starSize);
    // An image replaces the drawn shape entirely: the colours, border and star points are then not
    // used.
    if (const auto& image = filled ? settings.filledImage : settings.emptyImage) {
        auto picture = makeStarContainerLayer(settings.starSize);
        picture->setContents(*image);
        picture->setContentsGravity(ui::CALayerContentsGravity::resizeAspect);
        container->addSublayer(picture);
        return container;
    }
    auto shape = ui::CAShapeLayer::make();
    placeAt(*shape, {0, 0, settings.starSize, settings.starSize});
    shape->setContentsScale(screenScale());
    const double lineWidth = filled ? settings.filledBorderWidth : settings.emptyBorderWidth;
    shape->setStrokeColor((filled ? settings.filledBorderColor : settings.emptyBorderColor).cgColor());
    shape->setFillColor((filled ? settings.filledColor : settings.emptyColor).cgColor());
    shape->setLineWidth(lineWidth);
    shape->lineCap = ui::CGLineCap::round;
    shape->lineJoin = ui::CGLineJoin::round;
    shape->setMasksToBounds(true);
    shape->isOpaque = true;
    shape->setPath(makeStarPath(settings.starPoints, settings.starSize, lineWidth));
    container->addSublayer(shape);
    return container;
}

std::shared_ptr<ui::CALayer> RatingViewLayers::makePartialStarLayer(double fillLevel,
                                                                    const RatingViewSettings& settings,
                                                                    bool rightToLeft) {
    // Both stars are built at full size; the filled one is added last so that it covers the empty
    // one.
    auto empty = makeStarLayer(false, settings);
    auto filled = makeStarLayer(true, settings);
    auto layer = ui::CALayer::make();
    layer->setContentsScale(screenScale());
    placeAt(*layer, {{0, 0}, filled->bounds().size});
    layer->addSublayer(empty);
    layer->addSublayer(filled);
    const ui::CGFloat width = filled->bounds().width();
    if (rightToLeft) {
        // Mirrored about its left edge, it lies left of the origin; moved back by its width,
        // the cut below keeps its right-hand part.
        filled->setTransform(ui::CATransform3DMakeRotation(std::numbers::pi, 0, 1, 0));
        filled->setPosition({width, 0});
    }
    // At level 0.5 a star 20 wide shows 10 points of the filled layer: x 0 to 10, or 10 to 20 when
    // mirrored.
    filled->setBounds({{0, 0}, {width * std::clamp(fillLevel, 0.0, 1.0), filled->bounds().height()}});
    return layer;
}

ui::CGPath RatingViewLayers::makeStarPath(const std::vector<ui::CGPoint>& points, double size,
                                          double lineWidth) {
    ui::CGMutablePath path;
    if (points.empty()) return path;
    // With size 20 and line width 1, `inner` is 19 and the corner (50, 0) lands on (10, 0.5). A
    // line wider than the star gives 0, never a negative scale.
    const double inner = std::max(size - lineWidth, 0.0);
    std::vector<ui::CGPoint> scaled;
    scaled.reserve(points.size());
    for (const auto& point : points)
        scaled.push_back({lineWidth / 2 + point.x / 100 * inner, lineWidth / 2 + point.y / 100 * inner});
    path.addLines(scaled);
    path.closeSubpath();
    return path;
}

// Measured from the origin, not from the leftmost layer: five stars of 20 with margins of 5 give
// 120 × 20, with no margin after the last.
ui::CGSize RatingViewSize::fittingSize(const std::vector<std::shared_ptr<ui::CALayer>>& layers) {
    ui::CGSize size{0, 0};
    for (const auto& layer : layers) {
        const auto frame = layer->frame();
        size.width = std::max(size.width, frame.maxX());
        size.height = std::max(size.height, frame.maxY());
    }
    return size;
}

std::shared_ptr<ui::CATextLayer> RatingViewLayerHelper::makeTextLayer(const std::string& text,
                                                                      const ui::UIFont& font,
                                                                      const ui::UIColor& color) {
    auto layer = ui::CATextLayer::make();
    ui::TextAttributes attributes;
    attributes.font = font;
    // The size is measured with the same font the layer draws with, so the two must change
    // together. The layer stays at the origin until it is moved.
    placeAt(*layer, {{0, 0}, ui::sizeWithAttributes(text, attributes)});
    layer->setString(text);
    layer->setFont(font);
    layer->setFontSize(font.pointSize());
    layer->setForegroundColor(color.cgColor());
    layer->setContentsScale(screenScale());
    return layer;
}

}  // namespace zova
