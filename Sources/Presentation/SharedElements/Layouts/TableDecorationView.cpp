#include "Presentation/SharedElements/Layouts/TableDecorationView.hpp"

#include "Core/Drawing/HexColor.hpp"

namespace zova {

TableDecorationView::TableDecorationView(const ui::CGRect& frame) : ui::UICollectionReusableView(frame) {
    const ui::UIColor card = colorWithHex("292B5C");
    setBackgroundColor(ui::UIColor::dynamic(card, card));
    layer()->setCornerRadius(cornerRadius);
    layer()->setCornerCurve(ui::CALayerCornerCurve::continuous);
}

}  // namespace zova
