/*
 * Opens the meditation set screen for a card, joining the routes handed in by the caller with a
 * presenter wired to the app's services. The stores and the account updater are resolved when the
 * presenter's dependencies are built; favourites, tracking, downloads and seen marks look up their
 * service when used. The caller supplies the routes, so this screen leads to the same player,
 * articles and sign-in as the other card sets.
 */
#include "CompositionRoot/MeditationSetMakers.hpp"

#include "Core/Locator/Locator.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetAssembly.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "ui/UIImpactFeedbackGenerator.hpp"

namespace zova {
namespace {

MeditationSetPresenter::Dependencies presenterDependencies() {
    auto& locator = Locator::shared();
    MeditationSetPresenter::Dependencies dependencies;
    // One generator is made for each set of dependencies, and the `impact` lambda shares its
    // ownership, so it lives as long as a copy of that lambda does.
    auto impact =
        std::make_shared<ui::UIImpactFeedbackGenerator>(ui::UIImpactFeedbackGenerator::FeedbackStyle::soft);
    dependencies.sections = {
        .listenedContentStore = locator.resolve<ListenedContentStore>(),
        .favoritesStore = locator.resolve<FavoritesStore>(),
        .person = [](const std::string& id) { return Locator::shared().resolve<ContentStore>()->person(id); },
        .impact =
            [impact] {
                // Readies the haptic hardware before the tap; both calls act on the same
                // generator.
                impact->prepare();
                impact->impactOccurred();
            },
    };
    dependencies.isAnonymous = [] { return Locator::shared().resolve<UserAccountService>()->isAnonymous(); };
    dependencies.updateFavourite = [](const LongLegacyItemId& id, bool isFavourite) {
        Locator::shared().resolve<UserAccountService>()->markFavourite(id.longId, id.legacyId, isFavourite);
    };
    dependencies.track = [](const std::string& event, MeditationSetPresenter::Parameters values) {
        vendors::Properties properties;
        for (auto& [key, value] : values) properties[key] = value;
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, properties);
    };
    dependencies.makeDownloadViewModel = [](MediaDownloadViewModel::Model model) {
        return MediaDownloadViewModel::make(std::move(model), Locator::shared().resolve<MediaDownloader>());
    };
    dependencies.markSeen = [](const AppDomain::Card& card) {
        Locator::shared().resolve<NewContentStore>()->markSeen(card);
    };
    dependencies.accountUpdater = locator.resolve<IUserAccountUpdater>();
    return dependencies;
}

}  // namespace

bool openMeditationSetScreen(const AppDomain::Card& card, MetricsFrom from,
                             const std::shared_ptr<ui::UINavigationController>& parent,
                             const CardSetRouter::Dependencies& routes,
                             const CardRouter::CardExpansion& expansion) {
    // `presenter` gets the function itself, so the assembly decides when the dependencies are
    // built, and each call makes a new set with its own feedback generator. The result of `open`
    // goes back to the card router unchanged.
    return MeditationSetAssembly::open(card, from, parent,
                                       {.routes = routes, .presenter = presenterDependencies}, expansion);
}

}  // namespace zova
