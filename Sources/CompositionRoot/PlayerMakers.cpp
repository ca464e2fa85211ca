#include "CompositionRoot/PlayerMakers.hpp"

#include <algorithm>

#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/OverviewMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/MilestonePopups/Controller/MilestonePopupPresentation.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ListenedActivityService/IListenedActivityService.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "ui/UINavigationController.hpp"

namespace zova {
namespace {

// The share screen over the player: the session's cover with its title (and its subtitle, when
// it says something else).
void shareSession(const std::shared_ptr<ui::UINavigationController>& from, const foundation::URL& cover,
                  const std::string& title, const std::optional<std::string>& subtitle) {
    ShareMeditationModel model{
        cover, title, subtitle && *subtitle != title ? subtitle : std::nullopt, {}, {}};
    presentShareScreen(from, ShareState{ShareState::Meditation{std::move(model)}}, true, false,
                       SharingEvents::Source::player);
}

// The account's sessions when it was read, this device's since, and the finished session whose
// record is still open (a session ended by the sleep timer is counted when the player closes).
std::int64_t sessionsSoFar() {
    auto& locator = Locator::shared();
    const auto storage = locator.resolve<MeditationStorage>();
    const auto settings = locator.resolve<UserSettings>();
    const auto activity = locator.resolve<IListenedActivityService>();
    const bool pending =
        activity && activity->listenedActivityModel() && activity->listenedActivityModel()->completed;
    return MilestonePopupType::sessionCount(storage ? storage->fetchedSessionsCount() : std::nullopt,
                                            settings ? settings->temporarySessionsCount() : 0, pending);
}

// Every item of the set listened: by the account, or on this device since the account was read.
bool isSetListenedInFull(const AppDomain::Card& set) {
    const auto settings = Locator::shared().resolve<UserSettings>();
    const auto onDevice =
        settings ? settings->temporaryListenedSessionsLongIDs() : std::vector<std::string>{};
    const auto& account = *ListenedContentStore::shared();
    return std::ranges::all_of(AppDomain::setItems(set), [&](const SetItem& item) {
        const auto id = item.longLegacyId();
        return account.isListened(id) ||
               (id.longId && std::ranges::find(onDevice, *id.longId) != onDevice.end());
    });
}

}  // namespace

PlayerAssembly::Dependencies makePlayerDependencies() {
    auto dependencies = PlayerAssembly::Dependencies::defaults();
    dependencies.router.share = shareSession;
    // An anonymous user's favourite or download tap: the sign-in screen over the player.
    dependencies.router.signIn = presentPlayerSignIn;
    dependencies.router.milestone = [](const MilestonePopupType& milestone) {
        MilestonePopupPresentation::show(milestone);
    };
    dependencies.presenter.sessionCount = sessionsSoFar;
    dependencies.presenter.isSetFinished = isSetListenedInFull;
    dependencies.router.overview = makeOverviewRoute();
    return dependencies;
}

}  // namespace zova
