/*
 * Dresses the navigation bar around a screen and builds the close items shown in it. The apply
 * functions find the bar through the screen's navigation controller, so they have to run once the
 * screen is in a stack. The default and transparent looks set the back button first and then give
 * the bar appearance objects, while the clear look writes the bar's own properties. The screens of
 * a stack share one bar, so a look stays on it until another screen applies its own. The close
 * items choose between two forms by system version.
 */
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Presentation/AppShell/Base/Controllers/ShellColors.hpp"
#include "ui/UIAction.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationBar.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {

namespace {

// Drawn in the bar's tint like the platform's own chevron: the picture itself is black line art,
// which would vanish on the app's dark bars.
// Made once, so that every appearance built here carries the same image and compares equal.
void withBackIndicator(ui::UINavigationBarAppearance& appearance) {
    // The lambda runs on the first call only. A missing picture is remembered as well: the empty
    // result stays, and the picture is not looked up again.
    static const std::optional<ui::UIImage> tinted = [] -> std::optional<ui::UIImage> {
        auto image = ui::UIImage::named("icon_nav_back");
        if (!image) return std::nullopt;
        return image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    }();
    // The same image serves as the indicator and as its transition mask. Without the picture the
    // appearance keeps the indicator it already has.
    if (tinted) appearance.setBackIndicatorImage(tinted, tinted);
}

// The pointer does not own the bar, so callers use it at once and do not keep it. It is null for a
// screen outside a navigation controller.
ui::UINavigationBar* barOf(ui::UIViewController& controller) {
    auto navigation = controller.navigationController();
    return navigation ? navigation->navigationBar().get() : nullptr;
}

// Two separate thresholds that happen to be equal: this one picks the form of the close items, the
// next one decides who draws the back indicator. Either can change without the other.
constexpr int systemCloseItemVersion = 26;
constexpr int systemBarLookVersion = 26;

bool systemDrawsBars() { return ui::UIDevice::current().isSystemVersionAtLeast(systemBarLookVersion); }

// On 26 this returns with the bar untouched; on 25 it sets the chevron. When the symbol cannot be
// found, the indicator stays as it was.
void setBackChevron(ui::UINavigationBar& bar) {
    if (systemDrawsBars()) return;
    if (auto chevron = ui::UIImage::systemName("chevron.backward")) bar.setBackIndicatorImage(*chevron);
}

}  // namespace

void configureBackBarButton(ui::UIViewController& controller) {
    // The platform takes the back button's title from the item of the screen below, so this
    // changes the button seen on the next screen pushed, not on this one. It needs no bar and
    // takes effect outside a stack too.
    controller.navigationItem().setBackButtonTitle("");
    if (auto bar = barOf(controller)) setBackChevron(*bar);
}

void configureBackBarButton(ui::UINavigationController& navigationController) {
    navigationController.navigationItem().setBackButtonTitle("");  // the controller's own item
    if (auto bar = navigationController.navigationBar()) setBackChevron(*bar);
}

void applyClearNavigationBarAppearance(ui::UIViewController& controller) {
    auto bar = barOf(controller);
    if (!bar) return;
    // Empty images replace the hairline and the background picture; on this platform, passing no
    // image would mean the default ones.
    bar->setShadowImage(ui::UIImage());
    bar->setBackgroundImage(ui::UIImage());
    bar->setTranslucent(true);
    bar->setTintColor(navigationBarTintColor());
    bar->setBarStyle(ui::UIBarStyle::defaultStyle);
}

ui::UINavigationBarAppearance defaultNavigationBarAppearance() {
    ui::UINavigationBarAppearance appearance;
    appearance.configureWithDefaultBackground();
    return appearance;
}

ui::UINavigationBarAppearance transparentScrollEdgeNavigationBarAppearance() {
    ui::UINavigationBarAppearance appearance;
    appearance.configureWithTransparentBackground();
    // The preset has to come first, because it fills in the background and shadow fields that
    // these resets then clear.
    appearance.shadowColor.reset();
    appearance.backgroundColor.reset();
    appearance.backgroundEffect.reset();
    appearance.largeTitleTextAttributes.font = Fonts::largeTitle();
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
    // This runs before the bar is looked up, so the screen's item is set even when the function
    // then returns for want of a bar.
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
    // The bar moves between these two by itself as content scrolls: this one while the content
    // rests at the top, the standard one once content lies under the bar.
    bar->setScrollEdgeAppearance(transparentScrollEdgeNavigationBarAppearance());
    bar->setStandardAppearance(blurredStandardNavigationBarAppearance());
}

namespace {

// Shared by the plain and the thin close item. The action is wrapped so that an empty one makes
// the tap do nothing, since calling an empty std::function throws.
std::shared_ptr<ui::UIBarButtonItem> closeItem(const char* imageName, std::function<void()> action) {
    auto run = [action = std::move(action)](ui::UIBarButtonItem&) {
        if (action) action();
    };
    // From 26 on the image name plays no part, so the plain and the thin item look the same there.
    if (ui::UIDevice::current().isSystemVersionAtLeast(systemCloseItemVersion))
        return ui::UIBarButtonItem::make(ui::UIBarButtonSystemItem::close, std::move(run));
    auto image = ui::UIImage::named(imageName);
    // The image falls back in steps: the app's picture, then the system cross, then an empty
    // image, so that an item is returned in each case.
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

std::shared_ptr<ui::UIBarButtonItem> makeCloseBarButtonItem(
    ui::UIViewController& controller, std::function<void(ui::UIViewController&)> customAction) {
    // The screen has to be owned by a shared_ptr already, or shared_from_this throws, so this
    // cannot be called from its constructor. The weak reference avoids a cycle: the screen holds
    // the item, and the item holds this closure.
    std::weak_ptr<ui::UIViewController> weak =
        std::static_pointer_cast<ui::UIViewController>(controller.shared_from_this());
    auto send = [weak, customAction = std::move(customAction)] {
        // The locked pointer keeps the screen alive until the action returns, even when the action
        // itself dismisses it.
        if (auto screen = weak.lock(); screen && customAction) customAction(*screen);
    };
    if (!ui::UIDevice::current().isSystemVersionAtLeast(systemCloseItemVersion))
        return closeItem("icon_close", std::move(send));
    auto button = ui::UIButton::make(ui::UIButtonType::system);
    if (auto image = ui::UIImage::named("icon_close"))
        button->setImage(image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate),
                         ui::UIControlState::normal);
    button->setTintColor(navigationBarTintColor());
    button->addAction(ui::UIAction::make([send](ui::UIAction&) { send(); }),
                      ui::UIControlEvents::touchUpInside);
    auto item = ui::UIBarButtonItem::makeCustom(button);
    item->hidesSharedBackground = true;
    item->closesOnEscape = true;
    return item;
}

std::shared_ptr<ui::UIBarButtonItem> makeThinCloseBarButtonItem(std::function<void()> action) {
    return closeItem("icon_close_thin", std::move(action));
}

}  // namespace zova
