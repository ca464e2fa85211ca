/*
 * Builds paths from common shapes and paints them into the current graphics context. The factories
 * fill a fresh path, with the rounded variants reduced to one radius per corner. Filling and
 * stroking copy the path into the context and do nothing when there is no current context.
 */
#include "ui/UIBezierPath.hpp"

#include <algorithm>

#include "ui/CGContext.hpp"
#include "ui/UIGraphics.hpp"

namespace ui {

UIBezierPath UIBezierPath::rect(const CGRect& rect) {
    UIBezierPath path;
    path.path_.addRect(rect);
    return path;
}

UIBezierPath UIBezierPath::ovalIn(const CGRect& rect) {
    UIBezierPath path;
    path.path_.addEllipse(rect);
    return path;
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, CGFloat cornerRadius) {
    // The radius never exceeds half the shorter side, so a large radius gives a capsule.
    const CGFloat r = std::clamp(cornerRadius, 0.0, std::min(rect.width(), rect.height()) / 2);
    return roundedRect(rect, CGCornerRadii::all(r));
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, UIRectCorner corners, CGSize cornerRadii) {
    // One circular radius serves all chosen corners: the larger of the two sizes, limited to half
    // the shorter side. Radii of 10 by 6 in a 40 by 16 rectangle give 8; corners not chosen get 0.
    const CGFloat r = std::clamp(std::max(cornerRadii.width, cornerRadii.height), 0.0,
                                 std::min(rect.width(), rect.height()) / 2);
    auto pick = [&](UIRectCorner corner) { return ui::contains(corners, corner) ? r : 0.0; };
    return roundedRect(rect, CGCornerRadii{pick(UIRectCorner::topLeft), pick(UIRectCorner::topRight),
                                           pick(UIRectCorner::bottomLeft), pick(UIRectCorner::bottomRight)});
}

UIBezierPath UIBezierPath::roundedRect(const CGRect& rect, CGCornerRadii radii) {
    UIBezierPath path;
    path.path_.addRoundedRect(rect, radii);
    return path;
}

UIBezierPath UIBezierPath::arc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                               bool clockwise) {
    UIBezierPath path;
    path.addArc(center, radius, startAngle, endAngle, clockwise);
    return path;
}

void UIBezierPath::applyStrokeAttributes(CGContext& context) const {
    context.setLineWidth(lineWidth);
    context.setLineCap(lineCapStyle);
    context.setLineJoin(lineJoinStyle);
    context.setMiterLimit(miterLimit);
    context.setLineDash(dashPhase_, dashPattern_);
}

void UIBezierPath::fill() const {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    // Discards any path still pending in the context, which would otherwise be painted along with
    // this one.
    context->beginPath();
    context->addPath(path_);
    context->fillPath(usesEvenOddFillRule ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
}

void UIBezierPath::stroke() const {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    // Held until the method ends, so that the line width, dash and other stroke settings do not
    // leak into later drawing.
    auto saved = context->savedGState();
    applyStrokeAttributes(*context);
    context->beginPath();
    context->addPath(path_);
    context->strokePath();
}

}  // namespace ui
