/*
 * Presents the gift-sharing screen in its own navigation stack and closes it through the same
 * weakly held transition handler when the screen reports `close`.
 */
#include "Presentation/AppShell/Flow/Routing/MainRouter.hpp"

namespace zova {

std::shared_ptr<MainRouter> MainRouter::make(AppDependency appDependency, ShareGiftMaker makeShareGift) {
    return std::shared_ptr<MainRouter>(new MainRouter(std::move(appDependency), std::move(makeShareGift)));
}

void MainRouter::showShareGift() {
    auto from = transitionHandler.lock();
    if (!from || !makeShareGift_) return;
    std::weak_ptr<MainRouter> weak = weak_from_this();
    auto screen = makeShareGift_([weak](ShareGiftOutputEvent event) {
        // `shared` leaves the screen open; it goes away only on `close`.
        if (event != ShareGiftOutputEvent::close) return;
        // The router and its handler are both looked up at closing time, so an event that arrives
        // after either has gone does nothing.
        auto self = weak.lock();
        if (!self) return;
        if (auto handler = self->transitionHandler.lock()) handler->dismiss(true);
    });
    if (!screen) return;
    from->present(NavigationController::make(std::move(screen)), true);
}

}  // namespace zova
