#pragma once

#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "ui/UIColor.hpp"
#include "ui/UISheetPresentationController.hpp"

namespace zova {

// How the small glass sheets are shown: the content in the sheet container, the root of a
// navigation controller with a clear view titled `title`, presented animated as a page sheet
// with one detent of `height` points. The glass sheets are dark whatever the device's look:
// so are their bar's title and close button.
template <declarative::ViewWithBody Content>
std::shared_ptr<NavigationController> presentMaterialPageSheet(
    const std::shared_ptr<ui::UIViewController>& presenter, Content content, std::string title,
    ui::CGFloat height) {
    auto host = MaterialPageHostingController<Content>::make(std::move(content));
    host->navigationItem().setTitle(std::move(title));
    // Loaded now, so its close button exists; white on the dark bar.
    (void)host->view();
    for (const auto& item : host->navigationItem().rightBarButtonItems()) {
        if (item->image())
            item->setImage(item->image()->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
        item->setTintColor(ui::UIColor::white());
    }
    auto navigation = NavigationController::make(host);
    navigation->view()->setBackgroundColor(ui::UIColor::clear());
    navigation->view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    navigation->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    navigation->sheetPresentationController()->setDetents({ui::UISheetPresentationControllerDetent::custom(
        [height](const auto&) { return std::optional<ui::CGFloat>(height); })});
    presenter->present(navigation, true);
    return navigation;
}

}  // namespace zova
