#include "Presentation/SharedElements/Layouts/ActionSeparatorView.hpp"

#include "Core/Drawing/HexColor.hpp"
#include "ui/UICollectionViewLayoutAttributes.hpp"

namespace zova {

ActionSeparatorView::ActionSeparatorView(const ui::CGRect& frame) : ui::UICollectionReusableView(frame) {
    // #C4C4C4 at alpha 0.1 in every appearance.
    const ui::UIColor hairline = colorWithHex("C4C4C4").withAlphaComponent(0.1);
    setBackgroundColor(ui::UIColor::dynamic(hairline, hairline));
}

void ActionSeparatorView::applyLayoutAttributes(const ui::UICollectionViewLayoutAttributes& attributes) {
    setFrame(attributes.frame());
}

}  // namespace zova
