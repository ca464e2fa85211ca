/*
 * Supplies the promo offer's production dependencies: fresh user settings and a banner presenter
 * whose shown and answer events go to the metrics manager.
 */
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/21.MoodTracker/Promotion/MoodTrackerPromoInteraction.hpp"
#include "Presentation/UserStories/25.Banner/Controller/BannerViewController.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"

namespace zova {

MoodTrackerPromoInteraction::Dependencies MoodTrackerPromoInteraction::defaults() {
    Dependencies dependencies;
    dependencies.settings = std::make_shared<UserSettings>();
    dependencies.showBanner = [](BannerModel model, BannerAnswerClosure closure) {
        auto banner = BannerAssembly::build(
            std::move(model), std::move(closure),
            BannerAssembly::defaults(
                [](MetricsBannerType type) {
                    // Resolved when the event fires, so building the defaults needs no registered
                    // metrics manager.
                    Locator::shared().resolve<MetricsManager>()->logBannerShown(type);
                },
                [](MetricsBannerType type, const std::string& answer) {
                    Locator::shared().resolve<MetricsManager>()->logBannerAnswer(type, answer);
                }));
        // This result goes back to start(), where false ends the offer with continue_ instead of
        // waiting for an answer.
        return BannerAssembly::present(banner);
    };
    return dependencies;
}

}  // namespace zova
