#include "ui/UIWindow.hpp"

#include "ui/UIGraphicsImageRenderer.hpp"

namespace ui {

UITraitCollection UIWindow::defaultTraits() {
    UITraitCollection traits;
    traits.userInterfaceStyle = UIUserInterfaceStyle::light;
    traits.displayScale = UIGraphicsImageRendererFormat::defaultScale();
    traits.userInterfaceIdiom = UIUserInterfaceIdiom::phone;
    traits.horizontalSizeClass = UIUserInterfaceSizeClass::compact;
    traits.verticalSizeClass = UIUserInterfaceSizeClass::regular;
    return traits;
}

UIWindow::UIWindow(const CGRect& frame) : UIView(frame), traits_(defaultTraits()) {}

void UIWindow::setWindowTraits(const UITraitCollection& traits) {
    if (traits == traits_) return;
    traits_ = traits;
    updateTraitsRecursively();
}

void UIWindow::setWindowSafeAreaInsets(UIEdgeInsets insets) {
    if (insets == safeArea_) return;
    safeArea_ = insets;
    setNeedsLayout();
}

}  // namespace ui
