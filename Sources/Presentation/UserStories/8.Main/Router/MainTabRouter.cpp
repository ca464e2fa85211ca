/*
 * Logs each main-header action before handing it on, so the line is written even when the router
 * or sign-in callback is missing; without a log callback the action still runs.
 */
#include "Presentation/UserStories/8.Main/Router/MainTabRouter.hpp"

namespace zova {

std::shared_ptr<MainTabRouter> MainTabRouter::make(Dependencies dependencies) {
    return std::make_shared<MainTabRouter>(std::move(dependencies));
}

void MainTabRouter::showShareGift() {
    log("Open gift sharing from the main header");
    if (dependencies_.router) dependencies_.router->showShareGift();
}

void MainTabRouter::showSignIn() {
    log("Open sign-in from the main header");
    if (dependencies_.signIn) dependencies_.signIn();
}

void MainTabRouter::log(const std::string& line) const {
    if (dependencies_.log) dependencies_.log(line);
}

}  // namespace zova
