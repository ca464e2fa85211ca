/*
 * Builds navigation bar appearances, puts them on a controller's bar, and makes close buttons.
 * Both apply functions blank the controller's back title first, then set the bar's standard and
 * scroll-edge looks; without a navigation controller they stop after the title. The bar is shared
 * by the whole navigation stack, so the last controller to apply a look decides it.
 */
#include "Presentation/Shell/NavigationBarAppearance.hpp"

#include "Presentation/SharedElements/Views/Style/KitFonts.hpp"
#include "Presentation/Shell/ShellColors.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationBar.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

namespace {

void configureBackBarButton(ui::UIViewController& controller) {
    // The platform takes the back title from the screen underneath, so this affects the button
    // seen on a screen pushed above this controller.
    controller.navigationItem().setBackButtonTitle("");
}

// Drawn in the bar's tint like the platform's own chevron: the picture itself is black line art,
// which would vanish on the app's dark bars.
// Made once, so that every appearance built here carries the same image and compares equal.
void withBackIndicator(ui::UINavigationBarAppearance& appearance) {
    static const std::optional<ui::UIImage> tinted = [] -> std::optional<ui::UIImage> {
        auto image = ui::UIImage::named("icon_nav_back");
        if (!image) return std::nullopt;
        return image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    }();
    // The same picture serves as the indicator and as its transition mask. When the picture is
    // missing, the platform's chevron stays.
    if (tinted) appearance.setBackIndicatorImage(tinted, tinted);
}

// The returned pointer does not own the bar, so use it at once and do not store it.
ui::UINavigationBar* barOf(ui::UIViewController& controller) {
    auto navigation = controller.navigationController();
    return navigation ? navigation->navigationBar().get() : nullptr;
}

}  // namespace

ui::UINavigationBarAppearance defaultNavigationBarAppearance() {
    ui::UINavigationBarAppearance appearance;
    appearance.configureWithDefaultBackground();
    return appearance;
}

ui::UINavigationBarAppearance transparentScrollEdgeNavigationBarAppearance() {
    ui::UINavigationBarAppearance appearance;
    appearance.configureWithTransparentBackground();
    // These resets must follow the configure call, which sets up the background and shadow itself.
    appearance.shadowColor.reset();
    appearance.backgroundColor.reset();
    appearance.backgroundEffect.reset();
    appearance.largeTitleTextAttributes.font = KitFonts::largeTitle();
    withBackIndicator(appearance);
    return appearance;
}

ui::UINavigationBarAppearance blurredStandardNavigationBarAppearance() {
    ui::UINavigationBarAppearance appearance;
    appearance.configureWithDefaultBackground();  // the translucent material, blurred
    withBackIndicator(appearance);
    return appearance;
}

void applyDefaultNavigationBarAppearance(ui::UIViewController& controller) {
    configureBackBarButton(controller);
    auto bar = barOf(controller);
    if (!bar) return;
    auto appearance = defaultNavigationBarAppearance();
    bar->setStandardAppearance(appearance);
    bar->setScrollEdgeAppearance(appearance);
}

void applyTransparentNavigationBarAppearance(ui::UIViewController& controller) {
    configureBackBarButton(controller);
    auto bar = barOf(controller);
    if (!bar) return;
    // The scroll-edge look applies while the content rests at its top, and the standard one once
    // content scrolls under the bar.
    bar->setScrollEdgeAppearance(transparentScrollEdgeNavigationBarAppearance());
    bar->setStandardAppearance(blurredStandardNavigationBarAppearance());
}

namespace {

constexpr int systemCloseItemVersion = 26;

std::shared_ptr<ui::UIBarButtonItem> closeItem(const char* imageName, std::function<void()> action) {
    // Wrapped so that an empty action gives a button that does nothing, since calling an empty
    // function would throw.
    auto run = [action = std::move(action)](ui::UIBarButtonItem&) {
        if (action) action();
    };
    // From version 26 on, the system's close item is used and the image name is ignored. On 25 the
    // named picture is tried first, then the system cross, then an empty image.
    if (ui::UIDevice::current().isSystemVersionAtLeast(systemCloseItemVersion))
        return ui::UIBarButtonItem::make(ui::UIBarButtonSystemItem::close, std::move(run));
    auto image = ui::UIImage::named(imageName);
    if (!image) image = ui::UIImage::systemName("xmark");
    auto item = ui::UIBarButtonItem::make(image.value_or(ui::UIImage()), ui::UIBarButtonItemStyle::plain,
                                          std::move(run));
    item->setTintColor(navigationBarTintColor());
    item->closesOnEscape = true;
    return item;
}

}  // namespace

std::shared_ptr<ui::UIBarButtonItem> makeCloseBarButtonItem(std::function<void()> action) {
    return closeItem("icon_close", std::move(action));
}

std::shared_ptr<ui::UIBarButtonItem> makeThinCloseBarButtonItem(std::function<void()> action) {
    return closeItem("icon_close_thin", std::move(action));
}

}  // namespace zova
