/*
 * Styles the card once, in its constructor: a palette colour is fixed, then given for both
 * appearances, and the corners get a continuous curve.
 */
#include "Presentation/SharedElements/Layouts/TableDecorationView.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

TableDecorationView::TableDecorationView(const ui::CGRect& frame) : ui::UICollectionReusableView(frame) {
    const ui::UIColor card = Palette::fixed(Palette::rowBackground());
    setBackgroundColor(ui::UIColor::dynamic(card, card));
    layer()->setCornerRadius(cornerRadius);
    layer()->setCornerCurve(ui::CALayerCornerCurve::continuous);
}

}  // namespace zova
