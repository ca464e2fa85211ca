/*
 * Holds the process-wide main screen and derives pixel bounds and traits from a screen's
 * configuration. The main screen is made on first use unless setMain installed one, and either
 * path also gives UIWindow a callback that reads traits from the current main screen. A size
 * change is stored first and then announced through the notification center.
 */
#include "ui/UIScreen.hpp"

#include "foundation/FatalError.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

std::shared_ptr<UIScreen>& mainScreen() {
    static std::shared_ptr<UIScreen> screen;
    return screen;
}

// New windows and views outside any window take the device's idiom and size classes from
// whichever screen is the main one when they ask.
void followMainScreenInWindows() {
    // The initializer of a static local runs once, so repeated calls from main() and setMain()
    // install the source a single time.
    static const bool installed = [] {
        UIWindow::setDeviceTraitsSource([] { return UIScreen::main()->traitCollection(); });
        return true;
    }();
    (void)installed;
}

// Wider than the largest phone held upright: a tablet-like width class.
constexpr CGFloat regularWidthFrom = 600;

}  // namespace

UIScreen::UIScreen(Configuration configuration) : configuration_(std::move(configuration)) {
    foundation::precondition(configuration_.scale > 0, "UIScreen needs a positive scale");
}

std::shared_ptr<UIScreen> UIScreen::main() {
    auto& screen = mainScreen();
    if (!screen) {
        screen = make();
        followMainScreenInWindows();
    }
    return screen;
}

// Passing null empties the slot, and the next main() call then makes a default screen.
void UIScreen::setMain(std::shared_ptr<UIScreen> screen) {
    mainScreen() = std::move(screen);
    followMainScreenInWindows();
}

// Points times scale: 390 x 844 at scale 3 gives 1170 x 2532.
CGRect UIScreen::nativeBounds() const {
    return {0, 0, configuration_.size.width * configuration_.scale,
            configuration_.size.height * configuration_.scale};
}

UITraitCollection UIScreen::traitCollection() const {
    UITraitCollection traits;
    traits.userInterfaceStyle = UIUserInterfaceStyle::light;
    traits.displayScale = configuration_.scale;
    traits.userInterfaceIdiom = configuration_.idiom;
    const auto size = configuration_.size;
    // The limit itself counts as regular: 600 is regular, 599 is compact.
    traits.horizontalSizeClass = size.width >= regularWidthFrom ? UIUserInterfaceSizeClass::regular
                                                                : UIUserInterfaceSizeClass::compact;
    // Only a screen wider than tall is compact here, so a square one stays regular.
    traits.verticalSizeClass =
        size.width > size.height ? UIUserInterfaceSizeClass::compact : UIUserInterfaceSizeClass::regular;
    return traits;
}

void UIScreen::setSize(CGSize size) {
    foundation::precondition(size.width > 0 && size.height > 0, "UIScreen::setSize needs a positive size");
    // Setting the same size again posts nothing.
    if (size == configuration_.size) return;
    configuration_.size = size;
    foundation::NotificationCenter::defaultCenter()->post(modeDidChangeNotification);
}

}  // namespace ui
