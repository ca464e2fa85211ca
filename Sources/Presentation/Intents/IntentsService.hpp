#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "Presentation/AppShell/Flow/Routing/NavigationService.hpp"
#include "Presentation/Intents/IIntentsService.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/MetricsManager/MetricsLabels.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

class ContentStore;
class UserSettings;

// The one service that turns an intent's request into a screen. It waits for finished
// onboarding, a key window and the catalogue's first load (the first data-loaded notice, even
// a failed one); until then it keeps the latest play request. It picks a card of the asked
// kind, opens a course's or a sound set's first item in its place, settles the navigation and
// opens the card from each tracked tab bar's selected screen for the "shortcut" source.
// Every failure is silent. Main thread.
class IntentsService final : public IIntentsService,
                             public UserAccountUpdaterDelegate,
                             public std::enable_shared_from_this<IntentsService> {
public:
    using SessionType = SessionDestinationModel::SessionType;
    // Opens a card from a screen for a source; false when nothing opened.
    using OpenCard = std::function<bool(const AppDomain::Card&, MetricsFrom,
                                        const std::shared_ptr<ui::UIViewController>&)>;
    struct Dependencies {
        std::shared_ptr<const UserSettings> userSettings;
        std::function<std::shared_ptr<ui::UIWindow>()> keyWindow;
        std::shared_ptr<const ContentStore> contentStore;
        std::shared_ptr<IUserAccountUpdater> userAccountUpdater;
        std::shared_ptr<INavigationService> navigationService;
        // The app coordinator's wait for its first child flow.
        std::function<void(std::function<void()>)> whenChildCoordinatorExists;
        // The app coordinator's card opening.
        OpenCard openCard;
        // An unbiased draw of an index below `count` (which is above zero).
        std::function<std::size_t(std::size_t count)> drawIndex;
    };

    // Registers itself with the account updater for the data-loaded notices.
    static std::shared_ptr<IntentsService> make(Dependencies dependencies);
    explicit IntentsService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    void play(SessionType sessionType) override;
    void startMoodCheckIn() override;
    void appDataSourceDidUpdate(const std::optional<foundation::Error>& error) override;

    bool isReady() const { return isReady_; }
    std::optional<SessionType> pendingIntent() const { return pendingIntent_; }

    // The card an intent of this kind opens now: the picked card, or a course's or sound set's
    // first item in its place; none when there is nothing to open.
    std::optional<AppDomain::Card> cardToOpen(SessionType sessionType) const;

private:
    Dependencies dependencies_;
    std::optional<SessionType> pendingIntent_;
    // Held weakly: a window the app dropped while the request waited discards the request.
    std::weak_ptr<ui::UIWindow> pendingWindow_;
    bool isReady_ = false;

    bool onboardingDone() const;
    void scheduleOpening(SessionType sessionType);
    void open(SessionType sessionType);
    std::optional<AppDomain::Card> pick(SessionType sessionType) const;
    std::optional<AppDomain::Card> resolveContainer(const AppDomain::Card& card) const;
};

// An unbiased draw from the system's random source of an index below `count`.
std::size_t systemRandomIndex(std::size_t count);

}  // namespace zova
