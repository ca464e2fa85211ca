/*
 * Implements visual effects as modifiers that act on a wrapper view around the content. The View
 * functions fill in a modifier and attach it; its element later calls it back. Settings that need
 * no size, such as shadow, opacity and color scheme, are made in apply during an update, while the
 * backing, the clip and the transform depend on the size and wait for layout. Animated changes go
 * through applyAnimated, with the update's animation in apply and the element's layout animation
 * in layout.
 */
#include <algorithm>
#include <cmath>

#include "Graph.hpp"
#include "Modifier.hpp"
#include "SafeArea.hpp"
#include "declarative/Color.hpp"
#include "declarative/HostingView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/ShapeStyle.hpp"
#include "ui/CAShapeLayer.hpp"

namespace declarative {

namespace detail {
namespace {

// Serves both background and overlay: they differ only in inFront, which decides on which side of
// the main content the secondary view goes.
struct BackgroundModifier final : ModifierOf<BackgroundModifier> {
    View content;
    Alignment alignment;
    bool inFront = false;
    // Edges along which the backing reaches under the safe area (a style's background).
    EdgeSet ignoresSafeAreaEdges = EdgeSet::none;
    bool hasView() const override { return true; }
    std::vector<View> secondary() const override { return {content}; }
    bool secondaryInFront() const override { return inFront; }
    void layout(ModifierElement& element, CGSize size) const override {
        // The main content gets exactly the modifier's own size, so the secondary view never
        // influences how large the result is.
        element.placeContent({{0, 0}, size});
        CGRect rect{{0, 0}, size};
        // Extending needs a graph and a view to work from, and is left out inside scroll content.
        // Otherwise the backing keeps the content's rectangle.
        if (ignoresSafeAreaEdges != EdgeSet::none && element.graph() != nullptr && element.view() &&
            !insideScrollContent(element)) {
            // Only the backing's rectangle grows; the content was placed above with the original
            // size and does not move.
            rect = extendingIntoUnsafeArea(*element.graph(), *element.view(), rect, ignoresSafeAreaEdges);
        }
        element.placeSecondary(rect, alignment);
    }
};

struct ClipModifier final : ModifierOf<ClipModifier> {
    // Empty for clipped(), which cuts at the plain rectangle.
    std::optional<AnyShape> shape;
    bool hasView() const override { return true; }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size});
        auto& layer = *element.view()->layer();
        const CGRect rect{{0, 0}, size};
        // No shape counts as radius 0. The radius is therefore empty only when a shape exists that
        // cannot be expressed as a corner radius, which is what allows the mask branch to use
        // shape unchecked.
        std::optional<CGFloat> radius =
            shape ? shape->shapePath()->layerCornerRadius(rect) : std::optional<CGFloat>(0);
        applyAnimated(element.layoutAnimation(), [&] {
            if (radius) {
                // The view is kept between layouts while its shape or size may change, so each
                // branch turns off the other's way of clipping: this one removes the mask, the
                // other stops masking to bounds.
                layer.setMask(nullptr);
                layer.setCornerRadius(*radius);
                layer.setCornerCurve(shape && shape->shapePath()->continuousCorners()
                                         ? ui::CALayerCornerCurve::continuous
                                         : ui::CALayerCornerCurve::circular);
                layer.setMasksToBounds(true);
            } else {
                layer.setMasksToBounds(false);
                auto mask = ui::CAShapeLayer::make();
                // Frame and path are both in the layer's own coordinates and follow the size, so
                // the mask is built anew at each layout.
                mask->setFrame(rect);
                mask->setPath(shape->shapePath()->path(rect));
                layer.setMask(mask);
            }
        });
    }
};

struct ShadowModifier final : ModifierOf<ShadowModifier> {
    Color color;
    CGFloat radius = 0;
    CGFloat x = 0;
    CGFloat y = 0;
    bool hasView() const override { return true; }
    void apply(ModifierElement& element, UpdateContext& context) const override {
        auto& layer = *element.view()->layer();
        // A layer takes a fixed color, so a dynamic one is resolved first against the traits the
        // view has now.
        const auto resolved = color.uiColor().resolvedColor(element.view()->traitCollection());
        CGFloat r = 0, g = 0, b = 0, a = 0;
        resolved.getRed(&r, &g, &b, &a);
        applyAnimated(context.animation, [&] {
            // Alpha is moved from the color into the opacity, because the layer multiplies the
            // two. Black at 0.3 becomes opaque black with opacity 0.3; leaving alpha in both would
            // give 0.09.
            layer.setShadowColor(ui::UIColor(r, g, b, 1).cgColor());
            layer.setShadowOpacity(float(a));
            layer.setShadowRadius(radius);
            layer.setShadowOffset({x, y});
        });
    }
};

struct OpacityModifier final : ModifierOf<OpacityModifier> {
    double value = 1;
    bool hasView() const override { return true; }
    void apply(ModifierElement& element, UpdateContext& context) const override {
        auto view = element.view();
        const CGFloat alpha = std::clamp(value, 0.0, 1.0);
        // Compared after clamping, so going from 1.2 to 1.5 changes nothing and starts no
        // animation.
        if (view->alpha() != alpha) applyAnimated(context.animation, [&] { view->setAlpha(alpha); });
    }
};

struct HiddenModifier final : ModifierOf<HiddenModifier> {
    bool hasView() const override { return true; }
    // Only the view's flag is set; the element and its content stay in the tree and keep their
    // state.
    void apply(ModifierElement& element, UpdateContext&) const override { element.view()->setHidden(true); }
};

// Scales and rotates the content about an anchor in its own frame.
struct TransformModifier final : ModifierOf<TransformModifier> {
    CGFloat scaleX = 1;
    CGFloat scaleY = 1;
    Angle rotation;
    UnitPoint anchor;
    bool hasView() const override { return true; }
    void layout(ModifierElement& element, CGSize size) const override {
        element.placeContent({{0, 0}, size});
        // Offset of the anchor from the centre, because a view's transform acts about its centre.
        // For a size of 100 by 40 and an anchor of (0, 0) this gives (-50, -20).
        const CGFloat dx = (anchor.x - 0.5) * size.width;
        const CGFloat dy = (anchor.y - 0.5) * size.height;
        // Applied in the order written: move the anchor to the origin, scale, rotate, move back.
        // With the numbers above and a scale of 2, the centre goes from (0, 0) to (50, 20), (100,
        // 40) and finally (50, 20), while the top left corner stays where it was. Scaling after
        // the rotation would skew the content when the two factors differ.
        const auto transform = ui::CGAffineTransform::translation(-dx, -dy)
                                   .concatenating(ui::CGAffineTransform::scale(scaleX, scaleY))
                                   .concatenating(ui::CGAffineTransform::rotation(CGFloat(rotation.radians)))
                                   .concatenating(ui::CGAffineTransform::translation(dx, dy));
        auto view = element.view();
        // Layout runs often; an unchanged transform must not start a new animation.
        if (!(view->transform() == transform))
            applyAnimated(element.layoutAnimation(), [&] { view->setTransform(transform); });
    }
};

struct ColorSchemeModifier final : ModifierOf<ColorSchemeModifier> {
    std::optional<ColorScheme> scheme;
    bool hasView() const override { return true; }
    void transformEnvironment(EnvironmentValues& values) const override {
        // Changes the environment's value, which views read; apply sets the matching style on the
        // platform view, so that dynamic colors resolve the same way.
        if (scheme) values.colorScheme = *scheme;
    }
    void apply(ModifierElement& element, UpdateContext& context) const override {
        const auto style = !scheme                        ? ui::UIUserInterfaceStyle::unspecified
                           : *scheme == ColorScheme::dark ? ui::UIUserInterfaceStyle::dark
                                                          : ui::UIUserInterfaceStyle::light;
        // Set even without a scheme, so that an override made earlier on this view is withdrawn.
        element.view()->setOverrideUserInterfaceStyle(style);
        // The preference reaches the presentation: the hosting view (and its backing) follows.
        if (scheme && context.graph.host().overrideUserInterfaceStyle() != style) {
            context.graph.host().setOverrideUserInterfaceStyle(style);
        }
    }
};

struct HitTestingModifier final : ModifierOf<HitTestingModifier> {
    bool enabled = true;
    bool hasView() const override { return true; }
    void apply(ModifierElement& element, UpdateContext&) const override {
        element.view()->isUserInteractionEnabled = enabled;
    }
};

// The whole frame takes touches, even where nothing is drawn: a hittable wrapper.
struct ContentShapeModifier final : ModifierOf<ContentShapeModifier> {
    bool hasView() const override { return true; }
    std::shared_ptr<ui::UIView> makeView() const override { return ui::UIView::make(); }
};

template <class M>
View with(const View& content, std::shared_ptr<M> modifier) {
    return content.modified(std::move(modifier));
}

}  // namespace
}  // namespace detail

View View::background(const View& content, Alignment alignment) const {
    auto modifier = std::make_shared<detail::BackgroundModifier>();
    modifier->content = content;
    modifier->alignment = alignment;
    return detail::with(*this, modifier);
}

// The one background version that can reach under the safe area by request; the color and gradient
// versions end up here.
View View::background(const ShapeStyle& style, EdgeSet ignoresSafeAreaEdges) const {
    auto modifier = std::make_shared<detail::BackgroundModifier>();
    modifier->content = style.asView();
    modifier->ignoresSafeAreaEdges = ignoresSafeAreaEdges;
    return detail::with(*this, modifier);
}

View View::background(const Color& color, EdgeSet ignoresSafeAreaEdges) const {
    return background(ShapeStyle(color), ignoresSafeAreaEdges);
}

View View::background(const LinearGradient& gradient, EdgeSet ignoresSafeAreaEdges) const {
    return background(ShapeStyle(gradient), ignoresSafeAreaEdges);
}

// The style is painted by filling the shape, so the shape limits the backing alone and the content
// in front is not clipped.
View View::background(const ShapeStyle& style, const AnyShape& shape) const {
    auto modifier = std::make_shared<detail::BackgroundModifier>();
    modifier->content = shape.fill(style);
    return detail::with(*this, modifier);
}

View View::overlay(const View& content, Alignment alignment) const {
    auto modifier = std::make_shared<detail::BackgroundModifier>();
    modifier->content = content;
    modifier->alignment = alignment;
    modifier->inFront = true;
    return detail::with(*this, modifier);
}

View View::clipShape(const AnyShape& shape) const {
    auto modifier = std::make_shared<detail::ClipModifier>();
    modifier->shape = shape;
    return detail::with(*this, modifier);
}

View View::clipped() const { return detail::with(*this, std::make_shared<detail::ClipModifier>()); }

// Goes through the shape clip instead of setting a layer radius itself, so there is one place that
// decides how to clip.
View View::cornerRadius(CGFloat radius) const { return clipShape(RoundedRectangle(radius)); }

View View::shadow(const Color& color, CGFloat radius, CGFloat x, CGFloat y) const {
    auto modifier = std::make_shared<detail::ShadowModifier>();
    modifier->color = color;
    // A negative radius becomes 0, which gives a hard-edged shadow.
    modifier->radius = std::max<CGFloat>(0, radius);
    modifier->x = x;
    modifier->y = y;
    return detail::with(*this, modifier);
}

View View::opacity(double value) const {
    auto modifier = std::make_shared<detail::OpacityModifier>();
    // NaN has to be caught here, since the clamp in apply would pass it on; it is shown as fully
    // opaque.
    modifier->value = std::isnan(value) ? 1 : value;
    return detail::with(*this, modifier);
}

View View::scaleEffect(CGFloat scale, UnitPoint anchor) const { return scaleEffect(scale, scale, anchor); }

// Rotation keeps its default here, just as rotationEffect leaves both scales at 1, so using both
// effects takes two modifiers whose order counts.
View View::scaleEffect(CGFloat x, CGFloat y, UnitPoint anchor) const {
    auto modifier = std::make_shared<detail::TransformModifier>();
    modifier->scaleX = x;
    modifier->scaleY = y;
    modifier->anchor = anchor;
    return detail::with(*this, modifier);
}

View View::rotationEffect(Angle angle, UnitPoint anchor) const {
    auto modifier = std::make_shared<detail::TransformModifier>();
    modifier->rotation = angle;
    modifier->anchor = anchor;
    return detail::with(*this, modifier);
}

View View::hidden() const { return detail::with(*this, std::make_shared<detail::HiddenModifier>()); }

View View::preferredColorScheme(std::optional<ColorScheme> scheme) const {
    auto modifier = std::make_shared<detail::ColorSchemeModifier>();
    modifier->scheme = scheme;
    return detail::with(*this, modifier);
}

View View::allowsHitTesting(bool enabled) const {
    auto modifier = std::make_shared<detail::HitTestingModifier>();
    modifier->enabled = enabled;
    return detail::with(*this, modifier);
}

View View::contentShape(const AnyShape&) const {
    return detail::with(*this, std::make_shared<detail::ContentShapeModifier>());
}

}  // namespace declarative
