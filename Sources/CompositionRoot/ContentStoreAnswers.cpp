// The shared stores beside the catalogue: which instance answers each, for the whole process.
#include "CompositionRoot/ContentStoreAnswers.hpp"

#include <memory>

#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentService.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RatedContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/ContentStore/RecommendationsStore.hpp"
#include "Services/ContentStore/RedNewCountsStore.hpp"
#include "Services/ImageRequests/ResourcesURLService.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "Services/MeditationStorage/RecommendationService.hpp"
#include "cloud/Functions.hpp"

namespace zova {
namespace {

// A store kept in memory only: the account and the meditation storage hand it its values.
template <class Store>
void registerInMemory(Locator& locator) {
    locator.registerShared<Store>([] { return std::make_shared<Store>(); });
}

// A store that reads and keeps its values in the user settings.
template <class Store>
void registerInSettings(Locator& locator) {
    locator.registerShared<Store>(
        [] { return std::make_shared<Store>(Locator::shared().resolve<UserSettings>()); });
}

}  // namespace

void registerContentStoreAnswers(Locator& locator) {
    registerInMemory<FavoritesStore>(locator);
    registerInMemory<ListenedContentStore>(locator);
    registerInMemory<RecentContentStore>(locator);
    registerInMemory<RedNewCountsStore>(locator);
    registerInSettings<DailySessionStore>(locator);
    registerInSettings<NewContentService>(locator);
    registerInSettings<NewContentStore>(locator);
    registerInSettings<RatedContentStore>(locator);
    registerInSettings<RecommendationsStore>(locator);
    // Starts from the figure the settings kept last.
    locator.registerShared<NumberOfUsersStore>(
        [] { return std::make_shared<NumberOfUsersStore>(*Locator::shared().resolve<UserSettings>()); });
    // Keeps nothing: the one instance only stands for the image addresses' service.
    locator.registerShared<ResourcesURLService>([] { return std::make_shared<ResourcesURLService>(); });
    // The back end's recommendations, handed to the shared recommendations store.
    locator.registerShared<RecommendationService>([] {
        auto& locator = Locator::shared();
        return std::make_shared<RecommendationService>(RecommendationService::Dependencies{
            cloud::Functions::functions(), locator.resolve<UserSettings>(),
            locator.resolve<RecommendationsStore>(), nullptr});
    });
}

}  // namespace zova
