#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Presentation/Shell/NavigationController.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UISheetPresentationController.hpp"

namespace zova {

// How the player's small sheets are shown: the content in the sheet container, the root of a
// navigation controller with a clear view titled with the header's title, presented animated as
// a page sheet with one detent as tall as the content needs at the screen's width (measured on a
// second, off-screen host), plus room for the bar, and never less than `minimumHeight`.
struct PlayerSheetPresentation {
    static constexpr ui::CGFloat barAllowance = 56;
    static constexpr ui::CGFloat barAllowanceFrom26 = 70;
    static constexpr ui::CGFloat minimumHeight = 152;
    static constexpr ui::CGFloat unbounded = 10000;

    template <declarative::ViewWithBody Content>
    static ui::CGFloat measuredHeight(const Content& content) {
        auto probe = declarative::UIHostingController::make(declarative::View(content));
        const ui::CGFloat width = ui::UIScreen::main()->bounds().width();
        const ui::CGFloat fitting = probe->sizeThatFits({width, unbounded}).height;
        const bool from26 = std::atoi(ui::UIDevice::current().systemVersion().c_str()) >= 26;
        return std::max(minimumHeight, fitting + (from26 ? barAllowanceFrom26 : barAllowance));
    }

    template <declarative::ViewWithBody Content>
    static std::shared_ptr<NavigationController> present(
        const std::shared_ptr<ui::UIViewController>& presenter, Content content, std::string title) {
        const ui::CGFloat height = measuredHeight(content);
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
        // The glass sheets are dark whatever the device's look: so are their bar's title and close.
        navigation->view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
        navigation->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
        navigation->sheetPresentationController()->setDetents(
            {ui::UISheetPresentationControllerDetent::custom(
                [height](const auto&) { return std::optional<ui::CGFloat>(height); })});
        presenter->present(navigation, true);
        return navigation;
    }
};

}  // namespace zova
