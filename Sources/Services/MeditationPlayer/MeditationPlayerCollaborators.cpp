/*
 * Fills the player's set of collaborators from the shared locator, one lookup by type for each
 * service, while the artwork loader comes from a free function instead. The lookups run when the
 * function is called, so the services have to be registered with the locator before a player is
 * built this way.
 */
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/HealthKitService/IHealthKitService.hpp"
#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "Services/MeditationPlayer/CoverArtworkLoader.hpp"
#include "Services/MeditationPlayer/IAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/IDownloadedMediaLookup.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"

namespace zova {

MeditationPlayer::Collaborators MeditationPlayer::Collaborators::standard() {
    auto& locator = Locator::shared();
    Collaborators collaborators;
    collaborators.settings = locator.resolve<UserSettings>();
    collaborators.listenedActivity = locator.resolve<IListenedActivityService>();
    collaborators.healthKit = locator.resolve<IHealthKitService>();
    collaborators.sources = locator.resolve<IAudioSourceFactory>();
    collaborators.downloads = locator.resolve<IDownloadedMediaLookup>();
    collaborators.artworkLoader = coverArtworkLoader();
    return collaborators;
}

}  // namespace zova
