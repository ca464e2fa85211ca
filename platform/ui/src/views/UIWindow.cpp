#include "ui/UIWindow.hpp"

#include "ui/UIGraphicsImageRenderer.hpp"

namespace ui {
namespace {

std::weak_ptr<UIResponder>& applicationResponder() {
    static std::weak_ptr<UIResponder> application;
    return application;
}

}  // namespace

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

std::shared_ptr<UIResponder> UIWindow::next() const { return applicationResponder().lock(); }

void UIWindow::setApplicationResponder(std::weak_ptr<UIResponder> application) {
    applicationResponder() = std::move(application);
}

std::shared_ptr<UIResponder> UIWindow::firstResponder() const {
    auto first = currentFirstResponder();
    for (auto responder = first; responder; responder = responder->next()) {
        if (responder.get() == this) return first;
    }
    return nullptr;
}

}  // namespace ui
