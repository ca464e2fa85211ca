// The pop view's bubble outline and its drawing.
#include <cmath>
#include <numbers>

#include "Presentation/SharedElements/PopView/PopView.hpp"
#include "ui/CGContext.hpp"
#include "ui/UIGraphics.hpp"

namespace zova {

namespace {

using ui::CGFloat;
using ui::CGPoint;
constexpr CGFloat pi = std::numbers::pi_v<CGFloat>;

enum class Corner { topLeft, topRight, bottomRight, bottomLeft };

void addCorner(ui::UIBezierPath& path, Corner corner, CGPoint center, CGFloat radius) {
    static constexpr CGFloat starts[] = {pi, 3 * pi / 2, 0, pi / 2};
    const CGFloat start = starts[static_cast<int>(corner)];
    path.addArc(center, radius, start, start + pi / 2, true);
}

// The arrow from the end of its base through its (rounded) tip to the other end.
void addArrow(ui::UIBezierPath& path, CGPoint start, CGPoint tip, CGPoint end, CGFloat radius) {
    path.addLine(start);
    if (radius <= 0) {
        path.addLine(tip);
        path.addLine(end);
        return;
    }
    const CGFloat t1 = std::atan2(tip.y - start.y, tip.x - start.x);
    const CGFloat t2 = std::atan2(end.y - tip.y, end.x - tip.x);
    // Both sides moved inwards by the radius; the arc's centre is where they cross.
    const CGPoint p1{start.x - std::sin(t1) * radius, start.y + std::cos(t1) * radius};
    const CGPoint p2{tip.x - std::sin(t2) * radius, tip.y + std::cos(t2) * radius};
    const CGPoint d1{std::cos(t1), std::sin(t1)}, d2{std::cos(t2), std::sin(t2)};
    const CGFloat cross = d1.x * d2.y - d1.y * d2.x;
    if (std::fabs(cross) < 1e-9) {
        path.addLine(tip);
    } else {
        const CGFloat s = ((p2.x - p1.x) * d2.y - (p2.y - p1.y) * d2.x) / cross;
        path.addArc({p1.x + d1.x * s, p1.y + d1.y * s}, radius, t1 - pi / 2, t2 - pi / 2, true);
    }
    path.addLine(end);
}

}  // namespace

ui::UIBezierPath PopView::pathWith(const ui::CGRect& rect, const ui::CGRect& frame,
                                   PopViewDirection direction, ui::CGSize arrowSize, ui::CGPoint a, CGFloat r,
                                   CGFloat b, CGFloat c) {
    const CGFloat W = rect.width(), H = rect.height(), hw = arrowSize.width / 2, ah = arrowSize.height;
    ui::UIBezierPath path;
    using C = Corner;
    switch (direction) {
        case PopViewDirection::up: {
            const ui::CGRect body{0, 0, W - 2 * b, H - ah - 2 * b};
            addArrow(path, {a.x + hw, a.y - ah}, a, {a.x - hw, a.y - ah}, r);
            addCorner(path, C::bottomLeft, {b + c, body.maxY() - c}, c);
            addCorner(path, C::topLeft, {b + c, c}, c);
            addCorner(path, C::topRight, {body.width() - c, c}, c);
            addCorner(path, C::bottomRight, {body.width() - c, body.maxY() - c}, c);
            break;
        }
        case PopViewDirection::down: {
            const ui::CGRect body{0, ah, W - 2 * b, H - ah - 2 * b};
            addArrow(path, {a.x - hw, a.y + ah}, a, {a.x + hw, a.y + ah}, r);
            addCorner(path, C::topRight, {body.width() - c, ah + c}, c);
            addCorner(path, C::bottomRight, {body.width() - c, body.maxY() - c}, c);
            addCorner(path, C::bottomLeft, {b + c, body.maxY() - c}, c);
            addCorner(path, C::topLeft, {b + c, ah + c}, c);
            break;
        }
        case PopViewDirection::left: {
            const ui::CGRect body{0, 0, W - ah - 2 * b, H - 2 * b};
            addArrow(path, {a.x - ah, a.y - hw}, a, {a.x - ah, a.y + hw}, r);
            addCorner(path, C::bottomRight, {body.width() - c, body.maxY() - c}, c);
            addCorner(path, C::bottomLeft, {b + c, body.maxY() - c}, c);
            addCorner(path, C::topLeft, {b + c, b + c}, c);
            addCorner(path, C::topRight, {body.width() - c, b + c}, c);
            break;
        }
        case PopViewDirection::right: {
            const ui::CGRect body{ah, 0, W - ah - 2 * b, H - 2 * b};
            addArrow(path, {a.x + ah, a.y + hw}, a, {a.x + ah, a.y - hw}, r);
            addCorner(path, C::topLeft, {ah + c, b + c}, c);
            addCorner(path, C::topRight, {body.maxX() - c, b + c}, c);
            addCorner(path, C::bottomRight, {body.maxX() - c, body.maxY() - c}, c);
            addCorner(path, C::bottomLeft, {ah + c, body.maxY() - c}, c);
            break;
        }
        case PopViewDirection::none:
            return ui::UIBezierPath::roundedRect({b, b, frame.width() - 2 * b, frame.height() - 2 * b}, c);
    }
    path.close();
    return path;
}

void PopView::draw(const ui::CGRect& rect) {
    if (isRounded) {
        const bool side = direction_ == PopViewDirection::left || direction_ == PopViewDirection::right;
        cornerRadius = (frame().height() - (side ? 0 : arrowSize.height)) / 2;
    }
    const auto path = pathWith(rect, frame(), direction_, arrowSize, arrowPosition_, arrowRadius, borderWidth,
                               cornerRadius);
    layer()->setShadowOpacity(shadowOpacity);
    layer()->setShadowRadius(shadowRadius);
    layer()->setShadowOffset(shadowOffset);
    layer()->setShadowColor(shadowColor.cgColor());
    if (auto* context = ui::UIGraphicsGetCurrentContext()) {
        context->addPath(path.cgPath());
        context->setFillColor(bubbleColor);
        context->fillPath();
        if (borderWidth > 0) {
            context->addPath(path.cgPath());
            context->setStrokeColor(borderColor);
            context->setLineWidth(borderWidth);
            context->strokePath();
        }
    }
    applyLabelText();
}

void PopView::applyLabelText() {
    ui::NSParagraphStyle paragraph;
    paragraph.alignment = textAlignment;
    if (text) {
        label_->setAttributedText(ui::NSAttributedString(
            *text, {.font = font, .foregroundColor = textColor, .paragraphStyle = paragraph}));
    } else {
        label_->setAttributedText(attributedText_);
    }
}

}  // namespace zova
