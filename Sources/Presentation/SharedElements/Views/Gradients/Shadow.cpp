/*
 * Provides two ready-made shadows and copies a shadow's colour, offset, radius and opacity onto a
 * layer. The fill colour is not applied here; it is only carried along for whoever holds the
 * shadow.
 */
#include "Presentation/SharedElements/Views/Gradients/Shadow.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

namespace {
constexpr ui::CGFloat softRadius = 4, softAlpha = 0.05;
// The negative vertical offset moves the shadow 2 points up, towards the top edge.
constexpr ui::CGFloat raisedOffsetY = -2, raisedRadius = 6, raisedAlpha = 0.15;
}  // namespace

Shadow Shadow::soft() {
    static const Shadow preset{.offsetX = 0,
                               .offsetY = 0,
                               .radius = softRadius,
                               .color = ui::UIColor::black().withAlphaComponent(softAlpha),
                               .opacity = 1,
                               .fillColor = ui::UIColor::clear()};
    return preset;
}

Shadow Shadow::raised() {
    static const Shadow preset{.offsetX = 0,
                               .offsetY = raisedOffsetY,
                               .radius = raisedRadius,
                               .color = ui::UIColor::black().withAlphaComponent(raisedAlpha),
                               .opacity = 1,
                               .fillColor = Palette::screenBackground()};
    return preset;
}

void Shadow::apply(ui::CALayer& layer) const {
    // A missing colour is passed on as well, so it replaces one set earlier.
    layer.setShadowColor(color ? std::optional(color->cgColor()) : std::nullopt);
    layer.setShadowOffset({offsetX, offsetY});
    layer.setShadowRadius(radius);
    layer.setShadowOpacity(static_cast<float>(opacity));
}

}  // namespace zova
