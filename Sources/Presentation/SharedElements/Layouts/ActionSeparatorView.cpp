/*
 * Paints a collection view's separator in one fixed colour, the palette's hairline, and takes its
 * position and size straight from the layout attributes it is handed.
 */
#include "Presentation/SharedElements/Layouts/ActionSeparatorView.hpp"

#include "Core/Theme/Palette.hpp"
#include "ui/UICollectionViewLayoutAttributes.hpp"

namespace zova {

ActionSeparatorView::ActionSeparatorView(const ui::CGRect& frame) : ui::UICollectionReusableView(frame) {
    // The same in every appearance.
    const ui::UIColor hairline = Palette::fixed(Palette::hairline());
    setBackgroundColor(ui::UIColor::dynamic(hairline, hairline));
}

void ActionSeparatorView::applyLayoutAttributes(const ui::UICollectionViewLayoutAttributes& attributes) {
    setFrame(attributes.frame());
}

}  // namespace zova
