/*
 * Builds what the session overview needs: its presenter's data sources, the factory for its
 * stacked items, gift sharing, the review request and a route that embeds it in the player. The
 * route creates fresh dependencies for each overview, around the closing action it is given. One
 * settings object and one tracking closure are shared by the presenter and the items. Some
 * services are captured when the struct is filled and others are looked up when a closure runs, so
 * the first kind must be registered before an overview is made.
 */
#include "CompositionRoot/OverviewMakers.hpp"

#include <algorithm>

#include "CompositionRoot/MoodCheckInMakers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Presenter/MeditationOverviewReminderRouter.hpp"
#include "Presentation/UserStories/17.Rate/Controller/RateViewController.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/RatedContentStore.hpp"
#include "Services/GiftSharingService/GiftSharingService.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/NotificationsManager/NotificationsManager.hpp"
#include "Services/RateAppService/IRateAppService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Auth.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/DateFormatter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIImpactFeedbackGenerator.hpp"

namespace zova {
namespace {

using Track = std::function<void(std::string_view, const std::map<std::string, std::string>&)>;

// Resolves the metrics manager once and keeps it in the closure, so copies of the closure share
// it. The string properties are converted to the tracker's own type at each call, and without a
// manager the event is dropped.
Track makeTrack() {
    auto metrics = Locator::shared().resolve<MetricsManager>();
    return [metrics](std::string_view name, const std::map<std::string, std::string>& properties) {
        if (metrics) metrics->mixpanelMetric().track(name, MixpanelMetric::properties(properties));
    };
}

// Empty when nobody is signed in, and also when the user's metadata has no creation date.
std::optional<foundation::Date> userCreationDate() {
    auto user = cloud::Auth::auth()->currentUser();
    return user ? user->metadata().creationDate : std::nullopt;
}

std::optional<AppDomain::Person> firstPerson() {
    auto store = Locator::shared().resolve<ContentStore>();
    if (!store || store->persons().empty()) return std::nullopt;
    // The store keeps people by id; the smallest id makes the choice stable between launches.
    const auto first = std::min_element(store->persons().begin(), store->persons().end(),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    return first->second;
}

SessionOverviewReviewViewModel::Dependencies reviewDependencies(const std::shared_ptr<UserSettings>& settings,
                                                                Track track) {
    // The review address is worked out once, here, and may be empty. The person is passed as a
    // function, so the store is read only when one is asked for.
    return {.reviewURL = appStoreReviewURL(),
            .openURL =
                [](const foundation::URL& url, std::function<void(bool)> completion) {
                    auto app = ui::UIApplication::shared();
                    if (!app) {
                        // The completion is called with false when there is no application, so a
                        // caller waiting for the outcome gets one on this path too.
                        completion(false);
                        return;
                    }
                    app->open(url, {}, std::move(completion));
                },
            .markReviewed = [settings] { settings->reviewUsCompleted.setWrappedValue(true); },
            .track = std::move(track),
            .anyPerson = firstPerson};
}

// The daily reminder's time of day in the app language's 24-hour form.
std::string reminderTimeText(foundation::Date time) {
    // A new formatter on each call picks up the language in force at that moment. With Latin
    // digits, half past nine in the evening becomes 21:30 and five past seven in the morning
    // 07:05.
    foundation::DateFormatter formatter;
    formatter.setLocale(AppConfiguration::locale(AppConfiguration::currentLanguage()));
    formatter.setDateFormat("HH:mm");
    return formatter.string(time);
}

// The reminder offer, only while the daily reminder is off; its flow is kept by its own router.
std::shared_ptr<ui::UIViewController> makeOverviewReminder(
    const std::shared_ptr<ui::UIViewController>& overview,
    std::weak_ptr<IMeditationOverviewReminderPresenterDelegate> delegate) {
    auto& locator = Locator::shared();
    auto settings = locator.resolve<UserSettings>();
    // A null result means there is no offer to show, so callers must check for it.
    if (!overview || settings->localRemindersIsOn()) return nullptr;
    auto router = MeditationOverviewReminderRouter::make(
        {.appDependency = {.meditationStorage = locator.resolve<MeditationStorage>(),
                           .notificationsManager = locator.resolve<NotificationsManager>(),
                           .onboardingManager = nullptr,
                           .metrics = locator.resolve<MetricsManager>()},
         .remindersChanged = [] {
             Locator::shared().resolve<UserAccountUpdater>()->notifyRemindersDidUpdate();
         }});
    // The handler is stored in the router first, because openReminders below asks the router for
    // it when the offer is accepted.
    router->setTransitionHandler(overview);
    // Both router closures hold a shared pointer to it. Once this function returns they keep the
    // router alive, and with it the reminders flow it holds, until the presenter is gone.
    auto presenter = std::make_shared<MeditationOverviewReminderPresenter>(
        MeditationOverviewReminderPresenter::Dependencies{
            .openReminders =
                [router](std::weak_ptr<RemindersCoordinatorDelegate> offer) {
                    router->openReminders(router->transitionHandler(), std::move(offer));
                },
            .releaseReminders = [router] { router->dropRemindersCoordinator(); },
            .dailyReminderTime = [settings]() -> std::optional<foundation::Date> {
                // Reads the switch again instead of relying on the check above, because reminders
                // can be turned on while the offer is on screen. Empty means they are off and
                // there is no time to show.
                if (!settings->localRemindersIsOn()) return std::nullopt;
                return settings->localRemindersTriggerTime();
            },
            .timeText = reminderTimeText});
    presenter->delegate = std::move(delegate);
    auto offer = std::make_shared<MeditationOverviewReminderViewController>(presenter);
    // The controller takes the presenter in its constructor, so the link back to the view can only
    // be set once both exist.
    presenter->view = offer;
    return offer;
}

MeditationOverviewStackItemsFactory::Dependencies stackItems(const std::shared_ptr<UserSettings>& settings,
                                                             const Track& track) {
    auto accounts = Locator::shared().resolve<UserAccountService>();
    auto gifts = Locator::shared().resolve<GiftSharingService>();
    MeditationOverviewStackItemsFactory::Dependencies items;
    items.settings = settings;
    items.fetchedSessionsCount = [accounts]() -> std::optional<std::int64_t> {
        // Empty stands for an unknown count, because the service, its store or the fetched account
        // is missing. It differs from a fetched count of zero.
        if (!accounts || !accounts->accountStore()) return std::nullopt;
        const auto account = accounts->accountStore()->fetchedUserAccount();
        return account ? std::optional(account->fetchedSessionsCount) : std::nullopt;
    };
    items.userCreationDate = userCreationDate;
    items.now = [] { return foundation::Date::now(); };
    // No gift service means no sharing. Otherwise the current value is read on each call, so a
    // later change is noticed.
    items.isSharingAvailable = [gifts] { return gifts && gifts->isSharingAvailable().value(); };
    items.isRated = [](const std::string& longId) {
        const auto rated = Locator::shared().resolve<RatedContentStore>();
        // The store pointer is kept in a local so that the store outlives this reference. The
        // search compares whole ids, and an empty list gives false.
        const auto& ids = rated->ratedItemLongIds();
        return std::find(ids.begin(), ids.end(), longId) != ids.end();
    };
    items.makeMoodCheckIn = makeOverviewMoodCheckIn;
    items.makeQuote = makeOverviewQuote;
    items.makeReminder = makeOverviewReminder;
    items.review = reviewDependencies(settings, track);
    items.rateSession.settings = settings;
    items.rateSession.track = track;
    items.rateSession.markRated = [](const std::optional<std::string>& longId) {
        Locator::shared().resolve<RatedContentStore>()->markRated(longId);
    };
    items.rateSession.makeRatingSheet = [](std::weak_ptr<IRatePresenterDelegate> delegate,
                                           RateSessionModel model, std::vector<RateSessionTag> tags) {
        // Screen services are made anew for each rating sheet, not shared between sheets.
        return RateAssembly::build(std::move(delegate), std::move(model), std::move(tags),
                                   makeScreenServices());
    };
    items.rateSession.haptic = [] {
        ui::UIImpactFeedbackGenerator feedback(ui::UIImpactFeedbackGenerator::FeedbackStyle::soft);
        // Preparing the generator first reduces the delay before the tap is felt.
        feedback.prepare();
        feedback.impactOccurred();
    };
    return items;
}

}  // namespace

// Joins a web address and a store id from the bundle's own settings into the address of the review
// form. Any missing or empty part gives no address at all, not a broken one.
std::optional<foundation::URL> appStoreReviewURL() {
    const auto bundle = foundation::Bundle::main();
    const auto address = bundle->object("AppStoreWebAddress");
    const auto identifiers = bundle->object("AppStoreAppIdentifiers");
    const auto bundleId = bundle->bundleIdentifier();
    if (!address || !identifiers || !bundleId) return std::nullopt;
    const auto host = address->asString();
    // The identifiers are keyed by bundle id, so builds with different bundle ids can carry one
    // table and each find its own entry. A bundle id that is not in the table leaves the id empty.
    const auto identifier = (*identifiers)[*bundleId];
    const auto id = identifier ? identifier->asString() : std::nullopt;
    if (!host || !id || host->empty() || id->empty()) return std::nullopt;
    // For an id of 42 the text after the host is /app/42?action=write-review. The host is used as
    // it stands, so it must already contain the scheme and should not end in a slash.
    return foundation::URL::make(*host + "/app/" + *id + "?action=write-review");
}

MeditationOverviewAssembly::Dependencies makeOverviewDependencies(std::function<void()> closePlayer) {
    auto settings = Locator::shared().resolve<UserSettings>();
    auto storage = Locator::shared().resolve<MeditationStorage>();
    auto track = makeTrack();
    MeditationOverviewAssembly::Dependencies dependencies;
    dependencies.presenter = {
        .settings = settings,
        .listenedStreak =
            [storage, settings] {
                // The temporary streak in the settings is used only when there is no storage
                // object. A storage that reports a streak of zero still wins.
                return storage ? storage->lastListenedStreak() : settings->temporaryLastListenedStreak();
            },
        .meditateWithYouUsers =
            [storage] { return storage ? storage->meditateWithYouUsers() : std::nullopt; },
        .track = track,
        .closePlayer = std::move(closePlayer),
        .appDataChanged =
            [] {
                Locator::shared().resolve<UserAccountUpdater>()->notifyAppDataSourceDidUpdate(std::nullopt);
            }};
    dependencies.stackItems = stackItems(settings, track);
    dependencies.accountUpdater = Locator::shared().resolve<IUserAccountUpdater>();
    dependencies.makeGiftSharing =
        [](std::function<void(bool)> done) -> std::shared_ptr<ui::UIViewController> {
        return makeShareGiftScreen([done = std::move(done)](ShareGiftViewController::OutputEvent event) {
            // Every output event of the gift screen is passed on: close gives true and any other
            // event gives false.
            if (done) done(event == ShareGiftViewController::OutputEvent::close);
        });
    };
    dependencies.requestReview = [] {
        Locator::shared().resolve<IRateAppService>()->requestReviewIfNeeded(0.3);
    };
    dependencies.screen = makeScreenServices();
    return dependencies;
}

PlayerRouter::OverviewRoute makeOverviewRoute() {
    return [](const std::shared_ptr<ui::UINavigationController>& player, const PlayerItem& item,
              const std::optional<PlayerAudio>& audio, PlayerState state, std::function<void()> closePlayer) {
        // The result tells the player whether an overview was really embedded: a null from embed
        // becomes false. The item, audio and state are those given at this call.
        return MeditationOverviewAssembly::embed(player, {item, audio, state},
                                                 makeOverviewDependencies(std::move(closePlayer))) != nullptr;
    };
}

}  // namespace zova
