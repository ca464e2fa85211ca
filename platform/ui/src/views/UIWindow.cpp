#include "ui/UIWindow.hpp"

#include "ui/UIGraphicsImageRenderer.hpp"

namespace ui {
namespace {

std::weak_ptr<UIResponder>& applicationResponder() {
    static std::weak_ptr<UIResponder> application;
    return application;
}

std::function<UITraitCollection()>& deviceTraitsSource() {
    static std::function<UITraitCollection()> source;
    return source;
}

}  // namespace

UITraitCollection UIWindow::defaultTraits() {
    // The device's idiom and size classes come from the main screen once there is one: a window
    // or a view made on a pad lays out as on a pad before any scene gives it the screen's traits.
    // Without a screen, those of a phone held upright.
    UITraitCollection traits;
    if (const auto& source = deviceTraitsSource()) {
        traits = source();
    } else {
        traits.userInterfaceIdiom = UIUserInterfaceIdiom::phone;
        traits.horizontalSizeClass = UIUserInterfaceSizeClass::compact;
        traits.verticalSizeClass = UIUserInterfaceSizeClass::regular;
    }
    traits.userInterfaceStyle = UIUserInterfaceStyle::light;
    traits.displayScale = UIGraphicsImageRendererFormat::defaultScale();
    return traits;
}

void UIWindow::setDeviceTraitsSource(std::function<UITraitCollection()> source) {
    deviceTraitsSource() = std::move(source);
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
