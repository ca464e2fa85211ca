#pragma once

#include <functional>
#include <memory>

#include "Core/Locator/AppDependency.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"

namespace zova {

// What the gift-sharing screen reports to whoever shows it.
enum class ShareGiftOutputEvent { close, shared };

// The main tab's small router: it presents the gift-sharing screen in a navigation stack of its
// own over the main tab and dismisses it when the screen asks to close.
class MainRouter : public std::enable_shared_from_this<MainRouter> {
public:
    // Makes the gift-sharing screen with its output handler.
    using ShareGiftMaker = std::function<std::shared_ptr<ui::UIViewController>(
        std::function<void(ShareGiftOutputEvent)> output)>;

    static std::shared_ptr<MainRouter> make(AppDependency appDependency, ShareGiftMaker makeShareGift);

    // The screen it presents from; held weakly (nothing happens once it has gone).
    std::weak_ptr<NavigationController> transitionHandler;
    const AppDependency& appDependency() const { return appDependency_; }

    void showShareGift();

private:
    MainRouter(AppDependency appDependency, ShareGiftMaker makeShareGift)
        : appDependency_(std::move(appDependency)), makeShareGift_(std::move(makeShareGift)) {}

    AppDependency appDependency_;
    ShareGiftMaker makeShareGift_;
};

}  // namespace zova
