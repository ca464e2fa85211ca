#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/Views/Rating/RatingViewSettings.hpp"
#include "ui/CALayer.hpp"
#include "ui/CATextLayer.hpp"
#include "ui/CGPath.hpp"

namespace zova {

// The star rating's layers: one per star (filled, empty or partly filled), placed in a row.
namespace RatingViewLayers {

// `totalStars` layers for `rating`, left to right on screen (reversed for right-to-left), each
// with anchor point (0, 0), `starMargin` apart.
std::vector<std::shared_ptr<ui::CALayer>> makeStarLayers(double rating, const RatingViewSettings& settings,
                                                         bool rightToLeft);
// Sets each layer's x to the widths of the layers before it plus a margin after each.
void placeStarLayers(const std::vector<std::shared_ptr<ui::CALayer>>& layers, double margin);
std::shared_ptr<ui::CALayer> makeStarLayer(bool filled, const RatingViewSettings& settings);
// The empty star with the filled one over it, cut to `fillLevel` of its width (from the right
// edge in right-to-left layouts).
std::shared_ptr<ui::CALayer> makePartialStarLayer(double fillLevel, const RatingViewSettings& settings,
                                                  bool rightToLeft);
std::shared_ptr<ui::CALayer> makeStarContainerLayer(double size);
// The star's outline scaled from its 100 × 100 square to `size`, inset by half the line width
// so the stroke stays inside.
ui::CGPath makeStarPath(const std::vector<ui::CGPoint>& points, double size, double lineWidth);

}  // namespace RatingViewLayers

namespace RatingViewSize {
// The largest right and bottom edges of the layers' frames; zero for none.
ui::CGSize fittingSize(const std::vector<std::shared_ptr<ui::CALayer>>& layers);
}  // namespace RatingViewSize

namespace RatingViewLayerHelper {
std::shared_ptr<ui::CATextLayer> makeTextLayer(const std::string& text, const ui::UIFont& font,
                                               const ui::UIColor& color);
}  // namespace RatingViewLayerHelper

}  // namespace zova
