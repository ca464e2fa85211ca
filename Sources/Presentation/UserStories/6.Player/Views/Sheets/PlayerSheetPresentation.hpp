#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "Presentation/SharedElements/BackgroundSounds/MaterialPageSheet.hpp"
#include "declarative/UIHostingController.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

// How the player's sleep-timer sheets are shown: as the small glass sheets are, with one detent
// as tall as the content needs at the screen's width (measured on a second, off-screen host),
// plus room for the bar, and never less than `minimumHeight`.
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
        return presentMaterialPageSheet(presenter, std::move(content), std::move(title), height);
    }
};

}  // namespace zova
