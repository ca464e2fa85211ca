/*
 * Builds the parts of a walkthrough and links them. The navigation controller holds the screen,
 * the screen holds the presenter, and the presenter reaches the screen and the delegate through
 * weak pointers. dependencies() prepares the functions that build() hands to the presenter.
 */
#include "Presentation/UserStories/19.Walkthrough/Controller/WalkthroughAssembly.hpp"

#include "Services/MetricsManager/MetricsManager.hpp"
#include "ui/UIPresentationController.hpp"

namespace zova::WalkthroughAssembly {

WalkthroughPresenter::Dependencies dependencies(std::shared_ptr<MetricsManager> metrics,
                                                std::function<std::optional<std::string>()> goalAnswer) {
    WalkthroughPresenter::Dependencies result;
    result.goalAnswer = std::move(goalAnswer);
    // Without metrics the log function stays empty and the presenter skips logging. The lambda
    // shares ownership of the manager, which therefore lives at least as long as the function.
    if (metrics)
        result.log = [metrics](MetricsEvent event,
                               const std::vector<std::pair<std::string, std::string>>& properties) {
            vendors::Properties values;
            // Page numbers go as numbers.
            for (const auto& [key, value] : properties) {
                // std::stoll throws on text that doesn't start with a number, so these two keys
                // must carry one, as pageChanged() gives them: "1" is sent as the integer 1.
                if (key == "from" || key == "to")
                    values[key] = static_cast<std::int64_t>(std::stoll(value));
                else
                    values[key] = value;
            }
            metrics->mixpanelMetric().log(event, values);
        };
    return result;
}

Module build(WalkthroughPresenter::Dependencies dependencies, WalkthroughKind kind, bool manualDismiss,
             WalkthroughPresentation presentation, std::weak_ptr<IWalkthroughPresenterDelegate> delegate,
             std::shared_ptr<NavigationController> navigationController) {
    if (!navigationController) navigationController = NavigationController::make();
    auto presenter = WalkthroughPresenter::make(std::move(dependencies), kind, manualDismiss);
    auto viewController = WalkthroughViewController::make(presenter, presentation);
    navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    if (auto presentationController = navigationController->presentationController())
        presentationController->delegate = viewController;
    // Set before the screen enters the navigation stack: the presenter fills the screen through
    // this pointer when the view loads, and with an empty one the pages would never be shown.
    presenter->view = viewController;
    presenter->delegate = std::move(delegate);
    navigationController->setViewControllers({viewController}, false);
    navigationController->setNavigationBarHidden(true, false);
    return {navigationController, viewController, presenter};
}

}  // namespace zova::WalkthroughAssembly
