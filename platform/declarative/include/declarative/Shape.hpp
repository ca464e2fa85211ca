#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "declarative/ShapeStyle.hpp"
#include "declarative/View.hpp"
#include "ui/CGPath.hpp"

namespace declarative {

enum class RoundedCornerStyle { circular, continuous };

struct StrokeStyle {
    CGFloat lineWidth = 1;
    ui::CGLineCap lineCap = ui::CGLineCap::butt;
    ui::CGLineJoin lineJoin = ui::CGLineJoin::miter;
    std::vector<CGFloat> dash;
    CGFloat dashPhase = 0;
    friend bool operator==(const StrokeStyle&, const StrokeStyle&) = default;
};

// The outline a shape draws in a rectangle.
class ShapePath {
public:
    virtual ~ShapePath() = default;
    virtual ui::CGPath path(const CGRect& rect) const = 0;
    // The corner radius a layer can clip with for this shape in `rect` (nothing: a mask is needed).
    virtual std::optional<CGFloat> layerCornerRadius(const CGRect& /*rect*/) const { return std::nullopt; }
    virtual bool continuousCorners() const { return false; }
    virtual bool equals(const ShapePath& other) const = 0;
};

// A shape, as a value (for clipShape, contentShape, backgrounds) and as a view that fills the
// space offered to it with the foreground style; `fill` and `stroke` choose how it is drawn.
class AnyShape : public View {
public:
    explicit AnyShape(std::shared_ptr<const ShapePath> path);

    View fill(const ShapeStyle& style) const;
    View stroke(const ShapeStyle& style, CGFloat lineWidth = 1) const;
    View stroke(const ShapeStyle& style, const StrokeStyle& strokeStyle) const;
    // The part of the outline from `from` to `to` (fractions of its length) that a stroke draws.
    AnyShape trim(CGFloat from, CGFloat to) const;

    const std::shared_ptr<const ShapePath>& shapePath() const { return path_; }
    CGFloat trimFrom() const { return trimFrom_; }
    CGFloat trimTo() const { return trimTo_; }
    friend bool operator==(const AnyShape& a, const AnyShape& b) {
        return a.path_->equals(*b.path_) && a.trimFrom_ == b.trimFrom_ && a.trimTo_ == b.trimTo_;
    }

private:
    std::shared_ptr<const ShapePath> path_;
    CGFloat trimFrom_ = 0;
    CGFloat trimTo_ = 1;
};

class Rectangle : public AnyShape {
public:
    Rectangle();
};

class Circle : public AnyShape {
public:
    // The largest circle centred in the rectangle.
    Circle();
};

class Ellipse : public AnyShape {
public:
    Ellipse();
};

class Capsule : public AnyShape {
public:
    explicit Capsule(RoundedCornerStyle style = RoundedCornerStyle::circular);
};

class RoundedRectangle : public AnyShape {
public:
    explicit RoundedRectangle(CGFloat cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::circular);
};

}  // namespace declarative
