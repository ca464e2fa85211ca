#include "Presentation/SharedElements/Views/Tags/TagCloseButton.hpp"

#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphics.hpp"

namespace zova {

namespace {
constexpr ui::CGFloat defaultLineAlpha = 0.54;
}

TagCloseButton::TagCloseButton(const ui::CGRect& frame)
    : lineColor(ui::UIColor::white().withAlphaComponent(defaultLineAlpha)) {
    setFrame(frame);
}

void TagCloseButton::draw(const ui::CGRect& rect) {
    auto* context = ui::UIGraphicsGetCurrentContext();
    if (!context) return;
    const ui::CGFloat x = (rect.size.width - iconSize) * 0.5;
    const ui::CGFloat y = (rect.size.height - iconSize) * 0.5;
    ui::UIBezierPath path;
    path.lineWidth = lineWidth;
    path.lineCapStyle = ui::CGLineCap::round;
    path.move({x, y});
    path.addLine({x + iconSize, y + iconSize});
    path.move({x + iconSize, y});
    path.addLine({x, y + iconSize});
    context->setStrokeColor(lineColor);
    path.stroke();
}

}  // namespace zova
