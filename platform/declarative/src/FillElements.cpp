/*
 * Provides the colours and linear gradients that fill space, and the elements that show them. A
 * `Color` or `LinearGradient` is itself a view: it gives its `View` base a description, an element
 * with one ui view is made from that, and later descriptions of the same kind patch this view,
 * animated if the update carries an animation. Both also keep their own values, which `opacity`
 * and `ShapeStyle` read without going through the description.
 */
#include <algorithm>

#include "Element.hpp"
#include "declarative/Color.hpp"
#include "declarative/LinearGradient.hpp"
#include "declarative/ShapeStyle.hpp"
#include "ui/CAGradientLayer.hpp"

namespace declarative {

namespace detail {
namespace {

// Declared ahead because each description names its element as a template argument, while the
// element's constructor and `apply` need the complete description.
class ColorElement;
class GradientElement;

struct ColorDescription final : BuiltinDescription<ColorDescription, ColorElement> {
    explicit ColorDescription(ui::UIColor c) : color(std::move(c)) {}
    ui::UIColor color;
};

// A colour fills the space offered to it.
class ColorElement final : public Element {
public:
    ColorElement() : Element(typeid(ColorDescription)) { view_->isUserInteractionEnabled = false; }
    std::shared_ptr<ui::UIView> view() const override { return view_; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        // The cast relies on `update` bringing only descriptions of this element's kind.
        const auto& color = static_cast<const ColorDescription&>(*description).color;
        // An unchanged colour stops here, so no animation is started for nothing.
        if (view_->backgroundColor() != color)
            applyAnimated(context.animation, [&] { view_->setBackgroundColor(color); });
    }

private:
    std::shared_ptr<ui::UIView> view_ = ui::UIView::make();
};

struct GradientDescription final : BuiltinDescription<GradientDescription, GradientElement> {
    std::vector<GradientStop> stops;
    UnitPoint start;
    UnitPoint end;
};

// Keeps the stops as given, because the layer takes plain CGColors, which do not follow a switch
// between light and dark. They are resolved again whenever the traits change.
class GradientView final : public ui::UIView {
public:
    GradientView() : ui::UIView({}, ui::CAGradientLayer::make()) {}
    // The cast holds because the constructor gives the view a gradient layer as its own layer.
    ui::CAGradientLayer& gradient() const { return static_cast<ui::CAGradientLayer&>(*layer()); }
    void setStops(std::vector<GradientStop> stops) {
        stops_ = std::move(stops);
        resolve();
    }
    void traitCollectionDidChange(const ui::UITraitCollection&) override { resolve(); }

private:
    void resolve() {
        std::vector<ui::CGColor> colors;
        std::vector<CGFloat> locations;
        const auto traits = traitCollection();
        // Colours and locations are filled in step, so entry n of one list belongs to entry n of
        // the other.
        for (const auto& stop : stops_) {
            colors.push_back(stop.color.uiColor().resolvedColor(traits).cgColor());
            locations.push_back(stop.location);
        }
        gradient().setColors(std::move(colors));
        gradient().setLocations(std::move(locations));
    }
    std::vector<GradientStop> stops_;
};

class GradientElement final : public Element {
public:
    GradientElement() : Element(typeid(GradientDescription)) { view_->isUserInteractionEnabled = false; }
    std::shared_ptr<ui::UIView> view() const override { return view_; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        const auto& gradient = static_cast<const GradientDescription&>(*description);
        applyAnimated(context.animation, [&] {
            view_->setStops(gradient.stops);
            view_->gradient().setStartPoint({gradient.start.x, gradient.start.y});
            view_->gradient().setEndPoint({gradient.end.x, gradient.end.y});
        });
    }

private:
    std::shared_ptr<GradientView> view_ = std::make_shared<GradientView>();
};

}  // namespace
}  // namespace detail

Color::Color() : Color(ui::UIColor::clear()) {}
// The base is initialised before the member, so the description gets its copy before `color` is
// moved from.
Color::Color(ui::UIColor color)
    : View(std::make_shared<detail::ColorDescription>(color)), color_(std::move(color)) {}
Color::Color(double red, double green, double blue, double opacity)
    : Color(ui::UIColor(red, green, blue, opacity)) {}

Color Color::clear() { return Color(ui::UIColor::clear()); }
Color Color::black() { return Color(ui::UIColor::black()); }
Color Color::white() { return Color(ui::UIColor::white()); }
Color Color::gray() { return Color(ui::UIColor::systemGray()); }
Color Color::red() { return Color(ui::UIColor::systemRed()); }
Color Color::green() { return Color(ui::UIColor::systemGreen()); }
Color Color::blue() { return Color(ui::UIColor::systemBlue()); }
Color Color::orange() { return Color(ui::UIColor::systemOrange()); }
Color Color::yellow() { return Color(ui::UIColor::systemYellow()); }
Color Color::primary() { return Color(ui::UIColor::label()); }
Color Color::secondary() { return Color(ui::UIColor::secondaryLabel()); }
// Always the system blue; a tint set in the environment is not consulted.
Color Color::accentColor() { return Color(ui::UIColor::systemBlue()); }

Color Color::opacity(double value) const {
    const auto clamped = std::clamp(value, 0.0, 1.0);
    // A dynamic colour stays one, equal to the same colour at the same opacity: a view handed it
    // again sees no change and does not draw again.
    if (color_.isDynamic()) return Color(color_.withAlphaMultiplied(clamped));
    // Multiplies the alpha already there instead of replacing it: 0.8 at opacity 0.5 gives 0.4.
    // With the factor clamped to at most 1, a colour can't become more opaque this way.
    CGFloat r = 0, g = 0, b = 0, a = 0;
    color_.getRed(&r, &g, &b, &a);
    return Color(ui::UIColor(r, g, b, a * clamped));
}

namespace {
// Spreads the colours from 0 to 1: three of them land at 0, 0.5 and 1. A single colour gets 0,
// which avoids dividing by zero, and no colours give no stops. The casts keep the division from
// being an integer one.
std::vector<GradientStop> evenly(std::vector<Color> colors) {
    std::vector<GradientStop> stops;
    const auto count = colors.size();
    for (std::size_t index = 0; index < count; ++index) {
        stops.push_back({colors[index], count > 1 ? CGFloat(index) / CGFloat(count - 1) : 0});
    }
    return stops;
}
std::shared_ptr<detail::GradientDescription> gradientDescription(const std::vector<GradientStop>& stops,
                                                                 UnitPoint start, UnitPoint end) {
    auto description = std::make_shared<detail::GradientDescription>();
    description->stops = stops;
    description->start = start;
    description->end = end;
    return description;
}
}  // namespace

LinearGradient::LinearGradient(std::vector<Color> colors, UnitPoint startPoint, UnitPoint endPoint)
    : LinearGradient(evenly(std::move(colors)), startPoint, endPoint) {}

// `gradientDescription` copies the stops while the base is built, before `stops_` takes them by
// move.
LinearGradient::LinearGradient(std::vector<GradientStop> stops, UnitPoint startPoint, UnitPoint endPoint)
    : View(gradientDescription(stops, startPoint, endPoint)),
      stops_(std::move(stops)),
      start_(startPoint),
      end_(endPoint) {}

// One colour to stand for the style: a gradient gives its first stop, or clear if it has none.
// `gradient()` must be set whenever `color()` is null, as it is dereferenced unchecked.
Color ShapeStyle::representativeColor() const {
    if (auto* color = this->color()) return *color;
    const auto& stops = gradient()->stops();
    return stops.empty() ? Color::clear() : stops.front().color;
}

// Returning by value copies just the `View` base, which is enough because it holds the
// description.
View ShapeStyle::asView() const {
    if (auto* color = this->color()) return *color;
    return *gradient();
}

}  // namespace declarative
