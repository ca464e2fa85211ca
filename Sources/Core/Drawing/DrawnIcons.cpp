#include "Core/Drawing/DrawnIcons.hpp"

#include <cmath>

#include "ui/CGContext.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova {
namespace {

ui::UIImage squareCanvas(ui::CGFloat side, const ui::UIGraphicsImageRenderer::Actions& actions) {
    ui::UIGraphicsImageRendererFormat format;
    format.opaque = false;
    return ui::UIGraphicsImageRenderer(ui::CGSize{side, side}, format).image(actions);
}

// The artwork's rounding: add a half and round down.
ui::CGFloat roundHalfUp(ui::CGFloat value) { return std::floor(value + 0.5); }

// The cross outline in fractions of the side: each bar ends in a round tip of radius r whose
// centre sits r in from both edges of its corner; the four inner corners are the artwork's.
ui::UIBezierPath crossOutline(ui::CGFloat side) {
    constexpr ui::CGFloat r = 0.0834;
    constexpr ui::CGFloat pi = ui::kCGFloatPi;
    auto at = [side](ui::CGFloat x, ui::CGFloat y) { return ui::CGPoint{x * side, y * side}; };
    auto tip = [&](ui::UIBezierPath& path, ui::CGFloat cx, ui::CGFloat cy, ui::CGFloat from, ui::CGFloat to) {
        path.addArc(at(cx, cy), r * side, from, to, true);
    };
    ui::UIBezierPath path;
    path.move(at(0.08337, 0.99873));
    tip(path, r, 1 - r, pi / 2, 5 * pi / 4);  // bottom-left tip, round to its upper edge
    path.addLine(at(0.38352, 0.49754));
    tip(path, r, r, 3 * pi / 4, 7 * pi / 4);  // top-left tip
    path.addLine(at(0.50126, 0.37985));
    tip(path, 1 - r, r, 5 * pi / 4, 9 * pi / 4);  // top-right tip
    path.addLine(at(0.61868, 0.49797));
    tip(path, 1 - r, 1 - r, 7 * pi / 4, 11 * pi / 4);  // bottom-right tip
    path.addLine(at(0.50079, 0.61562));
    tip(path, r, 1 - r, pi / 4, pi / 2);  // back round the bottom-left tip to the start
    path.close();
    path.usesEvenOddFillRule = true;
    return path;
}

}  // namespace

ui::UIImage closeIcon(const ui::UIColor& color, ui::CGFloat side) {
    return squareCanvas(side, [&](ui::UIGraphicsImageRendererContext& context) {
        context.cgContext().setFillColor(color);
        crossOutline(side).fill();
    });
}

ui::UIImage backChevronIcon(const ui::UIColor& color, ui::CGFloat side) {
    return squareCanvas(side, [&](ui::UIGraphicsImageRendererContext& context) {
        const ui::CGFloat left = roundHalfUp(0.3125 * side), right = roundHalfUp(0.67188 * side);
        const ui::CGFloat top = roundHalfUp(0.14062 * side), bottom = roundHalfUp(0.85938 * side);
        ui::UIBezierPath chevron;
        chevron.move({right, top});
        chevron.addLine({left, (top + bottom) / 2});
        chevron.addLine({right, bottom});
        chevron.lineWidth = 2;
        chevron.lineCapStyle = ui::CGLineCap::round;
        chevron.lineJoinStyle = ui::CGLineJoin::round;
        context.cgContext().setStrokeColor(color);
        chevron.stroke();
    });
}

}  // namespace zova
