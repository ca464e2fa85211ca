/*
 * Draws filled, stroked and trimmed shapes through a shape layer, with a gradient layer added for
 * gradient fills. A shape value is itself a view whose description has no style of its own; fill,
 * stroke and trim build new descriptions instead of changing the old one. When applied, the
 * element settles the style from the description or the environment and hands it to its view. The
 * view keeps it and redraws on layout and trait changes, since the path depends on the size and
 * the colours on the traits.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "Element.hpp"
#include "declarative/Shape.hpp"
#include "ui/CABasicAnimation.hpp"
#include "ui/CAGradientLayer.hpp"
#include "ui/CALayerDelegate.hpp"
#include "ui/CAShapeLayer.hpp"
#include "ui/CATransaction.hpp"
#include "ui/UIView.hpp"

namespace declarative {

namespace detail {
namespace {

class RectanglePath final : public ShapePath {
public:
    ui::CGPath path(const CGRect& rect) const override {
        ui::CGMutablePath path;
        path.addRect(rect);
        return path;
    }
    // The corner radius at which a plain layer of this size shows the same shape, or nothing where
    // no radius does. Zero lets a gradient fill go without a mask.
    std::optional<CGFloat> layerCornerRadius(const CGRect&) const override { return 0; }
    bool equals(const ShapePath& other) const override {
        return dynamic_cast<const RectanglePath*>(&other) != nullptr;
    }
};

class EllipsePath final : public ShapePath {
public:
    explicit EllipsePath(bool circle) : circle_(circle) {}
    ui::CGPath path(const CGRect& rect) const override {
        ui::CGMutablePath path;
        if (!circle_) {
            path.addEllipse(rect);
            return path;
        }
        // A circle starts at the trailing middle and runs clockwise, so trims fill like rings.
        const CGFloat radius = std::min(rect.size.width, rect.size.height) / 2;
        // In a rect of 100 by 60 the radius is 30 and the centre (50, 30), so the circle leaves 20
        // free at each side.
        const CGPoint center{rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
        path.addArc(center, radius, 0, 2 * 3.14159265358979323846, false);
        path.closeSubpath();
        return path;
    }
    std::optional<CGFloat> layerCornerRadius(const CGRect& rect) const override {
        // In a rect that isn't square an ellipse has uneven corners and a circle doesn't fill the
        // rect, so no single radius matches. A square of 40 gives 20.
        if (rect.size.width != rect.size.height) return std::nullopt;
        return rect.size.width / 2;
    }
    bool equals(const ShapePath& other) const override {
        auto* same = dynamic_cast<const EllipsePath*>(&other);
        return same != nullptr && same->circle_ == circle_;
    }

private:
    bool circle_;
};

class RoundedRectanglePath final : public ShapePath {
public:
    // A negative radius stands for "half the shorter side" (a capsule).
    RoundedRectanglePath(CGFloat radius, RoundedCornerStyle style) : radius_(radius), style_(style) {}
    // Half the shorter side is the most the corners can take before they overlap: a radius of 30
    // in a rect of 100 by 40 becomes 20. The negative case follows the rect, so a capsule keeps
    // round ends when its size changes.
    CGFloat radius(const CGRect& rect) const {
        const CGFloat limit = std::min(rect.size.width, rect.size.height) / 2;
        return radius_ < 0 ? limit : std::clamp<CGFloat>(radius_, 0, limit);
    }
    ui::CGPath path(const CGRect& rect) const override {
        ui::CGMutablePath path;
        path.addRoundedRect(rect, ui::CGCornerRadii::all(radius(rect)));
        return path;
    }
    std::optional<CGFloat> layerCornerRadius(const CGRect& rect) const override { return radius(rect); }
    bool continuousCorners() const override { return style_ == RoundedCornerStyle::continuous; }
    bool equals(const ShapePath& other) const override {
        auto* same = dynamic_cast<const RoundedRectanglePath*>(&other);
        return same != nullptr && same->radius_ == radius_ && same->style_ == style_;
    }

private:
    CGFloat radius_;
    RoundedCornerStyle style_;
};

class ShapeElement;

struct ShapeDescription final : BuiltinDescription<ShapeDescription, ShapeElement> {
    std::shared_ptr<const ShapePath> shape;
    CGFloat trimFrom = 0;
    CGFloat trimTo = 1;
    // Nothing: filled with the foreground style.
    std::optional<ShapeStyle> fill;
    std::optional<ShapeStyle> stroke;
    StrokeStyle strokeStyle;
};

// What a view's own sublayers ask of it: they change as its backing layer does, with the view
// animation block they change in and at once outside one, not with a layer's own implicit
// animation (which would leave them lagging behind the view, and show nothing yet in an image of
// the view made as it is laid out).
class ChangesWithView final : public ui::CALayerDelegate {
public:
    // The view owns this object through `sublayers_`, so the reference back is a plain one; a
    // shared pointer would form a cycle.
    explicit ChangesWithView(ui::UIView& view) : view_(view) {}
    bool display(ui::CALayer&) override { return true; }  // they draw themselves as painted
    std::optional<std::shared_ptr<ui::CAAnimation>> action(ui::CALayer&, std::string_view key) override {
        return view_.actionForLayer(key);
    }

private:
    ui::UIView& view_;
};

// Draws a shape in its bounds with a shape layer (a gradient fill masks a gradient layer).
class ShapeView final : public ui::UIView {
public:
    ShapeView() : ui::UIView({}, ui::CAShapeLayer::make()) {}
    ui::CAShapeLayer& shapeLayer() const { return static_cast<ui::CAShapeLayer&>(*layer()); }

    // `gradient` is borrowed: its stops and points are copied here and the pointer isn't kept.
    // `fill` and `stroke` are stored unresolved, so that refresh can resolve them again when the
    // traits change.
    void configure(std::shared_ptr<const ShapeDescription> description, std::optional<ui::UIColor> fill,
                   std::optional<ui::UIColor> stroke, const LinearGradient* gradient) {
        description_ = std::move(description);
        fill_ = std::move(fill);
        stroke_ = std::move(stroke);
        if (gradient != nullptr) {
            if (!gradientLayer_) {
                gradientLayer_ = ui::CAGradientLayer::make();
                mask_ = ui::CAShapeLayer::make();
                gradientLayer_->setDelegate(sublayers_);
                mask_->setDelegate(sublayers_);
                layer()->addSublayer(gradientLayer_);
            }
            gradientStops_ = gradient->stops();
            gradientLayer_->setStartPoint({gradient->startPoint().x, gradient->startPoint().y});
            gradientLayer_->setEndPoint({gradient->endPoint().x, gradient->endPoint().y});
        } else if (gradientLayer_) {
            gradientLayer_->removeFromSuperlayer();
            gradientLayer_.reset();
            mask_.reset();
        }
        refresh();
    }
    void layoutSubviews() override {
        ui::UIView::layoutSubviews();
        refresh();
    }
    // The colours were resolved for the old traits, such as light or dark appearance, and have to
    // be resolved again.
    void traitCollectionDidChange(const ui::UITraitCollection&) override { refresh(); }

private:
    void refresh() {
        if (!description_) return;
        const auto traits = traitCollection();
        const auto rect = bounds();
        CGRect drawn{{0, 0}, rect.size};
        // Half of a line's width lies on either side of its path. A stroke 4 wide in a frame of
        // 100 by 100 runs along a rect from 2 to 98, so its outer edge meets the frame.
        const auto& style = description_->strokeStyle;
        // Strokes are drawn inside the frame, as the platform's stroke does for its shapes.
        if (description_->stroke) drawn = drawn.insetBy(style.lineWidth / 2, style.lineWidth / 2);
        auto path = description_->shape->path(drawn);
        auto& layer = shapeLayer();
        layer.setPath(path);
        // The gradient layer lies above this one, so a solid fill would show through translucent
        // stops.
        layer.setFillColor(fill_ && !gradientLayer_ ? std::optional(fill_->resolvedColor(traits).cgColor())
                                                    : std::nullopt);
        layer.setStrokeColor(stroke_ ? std::optional(stroke_->resolvedColor(traits).cgColor())
                                     : std::nullopt);
        layer.setLineWidth(description_->stroke ? style.lineWidth : 0);
        layer.lineCap = style.lineCap;
        layer.lineJoin = style.lineJoin;
        layer.lineDashPattern = style.dash;
        layer.setLineDashPhase(style.dashPhase);
        layer.setStrokeStart(description_->trimFrom);
        layer.setStrokeEnd(description_->trimTo);
        if (gradientLayer_) refreshGradient(path, drawn, rect.size, traits);
    }

    void refreshGradient(const ui::CGPath& path, const CGRect& drawn, CGSize size,
                         const ui::UITraitCollection& traits) {
        fillBounds(*gradientLayer_, size);
        std::vector<ui::CGColor> colors;
        std::vector<CGFloat> locations;
        for (const auto& stop : gradientStops_) {
            colors.push_back(stop.color.uiColor().resolvedColor(traits).cgColor());
            locations.push_back(stop.location);
        }
        gradientLayer_->setColors(std::move(colors));
        gradientLayer_->setLocations(std::move(locations));
        // A rectangle's fill is the gradient's own bounds: no mask to render as it is drawn.
        const bool fillsBounds = description_->shape->layerCornerRadius(drawn) == std::optional<CGFloat>(0);
        // A rounded rectangle of radius 0 goes without a mask too. A gradient comes with a fill
        // and not with a stroke, so `drawn` is not inset here and covers the whole bounds.
        gradientLayer_->setMask(fillsBounds ? nullptr : mask_);
        mask_->setFrame({{0, 0}, size});
        mask_->setPath(path);
    }

    // Sizes `sublayer` to the view's bounds. While the view's own bounds animate (it is laid
    // out after the animation began), it takes the same animation, so that it grows with the
    // view instead of standing at the size the view grows to.
    void fillBounds(ui::CALayer& sublayer, CGSize size) const {
        ui::CATransaction::begin();
        // The final size is set without an implicit animation, which would otherwise run beside
        // the copies added below.
        ui::CATransaction::setDisableActions(true);
        sublayer.setFrame({{0, 0}, size});
        ui::CATransaction::commit();
        auto resize = std::dynamic_pointer_cast<const ui::CABasicAnimation>(layer()->animation("bounds"));
        if (!resize) return;
        const auto* from = std::get_if<CGRect>(&resize->fromValue);
        const auto* to = std::get_if<CGRect>(&resize->toValue);
        // An animation that ends at another size doesn't belong to this layout; with a copy of it
        // the sublayer would jump when it ends.
        if (!from || !to || to->size != size) return;
        // The copies report to no one: the view's own animation tells its block when it ends.
        auto bounds = std::static_pointer_cast<ui::CABasicAnimation>(resize->copy());
        bounds->delegate = nullptr;
        // The copy keeps the duration and timing of the view's animation. Origins are zeroed,
        // since the sublayer's own bounds start at zero whatever the origin of the view's bounds.
        bounds->fromValue = CGRect{{0, 0}, from->size};
        bounds->toValue = CGRect{{0, 0}, to->size};
        sublayer.add(bounds, "bounds");
        auto position = std::static_pointer_cast<ui::CABasicAnimation>(resize->copy());
        position->delegate = nullptr;
        // A layer's position is its centre by default, so growing from the top left corner moves
        // it too: from 100 by 50 to 200 by 100 it goes from (50, 25) to (100, 50). With the bounds
        // animated alone, the sublayer would grow around its final centre.
        position->keyPath = "position";
        position->fromValue = ui::CGPoint{from->width() / 2, from->height() / 2};
        position->toValue = ui::CGPoint{to->width() / 2, to->height() / 2};
        sublayer.add(position, "position");
    }

    std::shared_ptr<const ShapeDescription> description_;
    std::optional<ui::UIColor> fill_;
    std::optional<ui::UIColor> stroke_;
    std::shared_ptr<ChangesWithView> sublayers_ = std::make_shared<ChangesWithView>(*this);
    std::shared_ptr<ui::CAGradientLayer> gradientLayer_;
    std::shared_ptr<ui::CAShapeLayer> mask_;
    std::vector<GradientStop> gradientStops_;
};

class ShapeElement final : public Element {
public:
    ShapeElement() : Element(typeid(ShapeDescription)) { view_->isUserInteractionEnabled = false; }
    std::shared_ptr<ui::UIView> view() const override { return view_; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        auto shape = std::static_pointer_cast<const ShapeDescription>(description);
        const auto foreground = context.environment.foregroundStyle.value_or(ShapeStyle(Color::primary()));
        std::optional<ui::UIColor> fill;
        std::optional<ui::UIColor> stroke;
        const LinearGradient* gradient = nullptr;
        if (shape->stroke) {
            stroke = shape->stroke->representativeColor().uiColor();
        } else {
            const auto& style = shape->fill ? *shape->fill : foreground;
            // For a gradient the representative colour is passed as the fill as well; while the
            // gradient layer exists, refresh leaves that colour out.
            gradient = style.gradient();
            fill = style.representativeColor().uiColor();
        }
        applyAnimated(context.animation, [&] { view_->configure(shape, fill, stroke, gradient); });
    }

private:
    std::shared_ptr<ShapeView> view_ = std::make_shared<ShapeView>();
};

std::shared_ptr<ShapeDescription> describe(const AnyShape& shape) {
    auto description = std::make_shared<ShapeDescription>();
    description->shape = shape.shapePath();
    description->trimFrom = shape.trimFrom();
    description->trimTo = shape.trimTo();
    return description;
}

}  // namespace
}  // namespace detail

namespace {
// Leaves fill and stroke empty, which makes ShapeElement::apply use the foreground style, so a
// shape can be shown without calling either.
std::shared_ptr<const detail::ViewDescription> filledWithForeground(
    const std::shared_ptr<const ShapePath>& path, CGFloat from, CGFloat to) {
    auto description = std::make_shared<detail::ShapeDescription>();
    description->shape = path;
    description->trimFrom = from;
    description->trimTo = to;
    return description;
}
}  // namespace

// The View base is built before `path_` is initialised, so `path` still holds its value when the
// description is made and is moved from only afterwards.
AnyShape::AnyShape(std::shared_ptr<const ShapePath> path)
    : View(filledWithForeground(path, 0, 1)), path_(std::move(path)) {}

View AnyShape::fill(const ShapeStyle& style) const {
    auto description = detail::describe(*this);
    description->fill = style;
    return View(description);
}

View AnyShape::stroke(const ShapeStyle& style, CGFloat lineWidth) const {
    StrokeStyle strokeStyle;
    strokeStyle.lineWidth = lineWidth;
    return stroke(style, strokeStyle);
}

View AnyShape::stroke(const ShapeStyle& style, const StrokeStyle& strokeStyle) const {
    auto description = detail::describe(*this);
    description->stroke = style;
    description->strokeStyle = strokeStyle;
    return View(description);
}

AnyShape AnyShape::trim(CGFloat from, CGFloat to) const {
    // Starts again from the whole path, so a second trim replaces the first instead of cutting
    // within it.
    AnyShape copy(path_);
    copy.trimFrom_ = std::clamp<CGFloat>(from, 0, 1);
    // The end is held at or above the start: trim(0.75, 0.25) gives 0.75 to 0.75, an empty piece,
    // and trim(-0.2, 1.5) gives the whole path.
    copy.trimTo_ = std::clamp<CGFloat>(to, copy.trimFrom_, 1);
    // The constructor gave the copy an untrimmed description. Only the View part is replaced, so
    // the shape used directly as a view agrees with the trim fields.
    static_cast<View&>(copy) = View(filledWithForeground(path_, copy.trimFrom_, copy.trimTo_));
    return copy;
}

Rectangle::Rectangle() : AnyShape(std::make_shared<detail::RectanglePath>()) {}
Circle::Circle() : AnyShape(std::make_shared<detail::EllipsePath>(true)) {}
Ellipse::Ellipse() : AnyShape(std::make_shared<detail::EllipsePath>(false)) {}
Capsule::Capsule(RoundedCornerStyle style)
    : AnyShape(std::make_shared<detail::RoundedRectanglePath>(-1, style)) {}
// A negative radius is raised to 0, as it would otherwise be read as a capsule.
RoundedRectangle::RoundedRectangle(CGFloat cornerRadius, RoundedCornerStyle style)
    : AnyShape(std::make_shared<detail::RoundedRectanglePath>(std::max<CGFloat>(0, cornerRadius), style)) {}

}  // namespace declarative
