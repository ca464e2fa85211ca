/*
 * Wires the catalogue tabs, card routing, the article reader and the meditation storage to the
 * app's services. The functions fill dependency structs, mostly with small lambdas that ask the
 * shared Locator for a service when they run; stores handed over as plain pointers are resolved
 * while the struct is being built, so those must be registered before a maker is called. A tab
 * root gets a main router and a page router, the page router passes cards to a card router, and
 * that one branches into sets, meditation sets, articles and the player. Makers build new routers
 * on each call, while the state lives in the located services.
 */
#include "CompositionRoot/MainScreenMakers.hpp"
#include "CompositionRoot/MeditationSetMakers.hpp"

#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/MoodCheckInMakers.hpp"
#include "CompositionRoot/PlayerMakers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "CompositionRoot/SharingMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Flow/Routing/MainRouter.hpp"
#include "Presentation/SharedElements/Cards/CardViewModel.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainAssembly.hpp"
#include "Presentation/UserStories/8.Main/Controller/NewContentInteraction.hpp"
#include "Presentation/UserStories/8.Main/Controller/SectionAssembly.hpp"
#include "Presentation/UserStories/8.Main/Router/ArticleReaderRouter.hpp"
#include "Presentation/UserStories/8.Main/Router/CardSetRouter.hpp"
#include "Presentation/UserStories/8.Main/Router/MainTabRouter.hpp"
#include "Presentation/UserStories/8.Main/Router/PageCollectionRouter.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/PlayableContent.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DailySessionStore.hpp"
#include "Services/ContentStore/FavoritesStore.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/ContentStore/RecentContentStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/GiftSharingService/GiftSharingService.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "Services/LanguageUpdater/LanguageUpdater.hpp"
#include "Services/ListenedActivityService/CloudListenedActivityStore.hpp"
#include "Services/ListenedContentStore/ListenedContentStore.hpp"
#include "Services/MeditationStorage/MeditationStorage.hpp"
#include "Services/MeditationStorage/NumberOfUsersStore.hpp"
#include "Services/MeditationStorage/RandomUsersService.hpp"
#include "Services/MeditationStorage/RecommendationService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/ReachabilityService/IReachabilityService.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/Firestore.hpp"
#include "cloud/Functions.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/TaskHandle.hpp"
#include "imageloader/ImageManager.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

// Handed out as the `log` hook of the presenter and the routers. The logging service is looked up
// again for each line, so the function holds no state and can be passed as a plain pointer.
void debugLog(const std::string& line) { Locator::shared().resolve<IDebugLogsService>()->log(line); }

// Derives a card's marks by way of a full view model built over the four stores. That view model
// is a temporary which dies with the return statement, so the marks are a snapshot: a later change
// in a store shows up only after this is called again. Tab pages and section screens share it,
// which keeps their marks alike.
CardMarks cardMarksOf(const AppDomain::Card& card, const CardContext& context) {
    auto& locator = Locator::shared();
    return CardMarks::of(
        CardViewModel(card, context, nullptr,
                      {.contentStore = locator.resolve<ContentStore>(),
                       .dailySessionStore = locator.resolve<DailySessionStore>(),
                       .listenedContentStore = Locator::shared().resolve<ListenedContentStore>(),
                       .newContentStore = locator.resolve<NewContentStore>()}));
}

std::optional<UserAccount> currentAccount() {
    return Locator::shared().resolve<UserAccountService>()->accountStore()->fetchedUserAccount();
}

// The values here are questions, not answers: hour, name, sign-in state and card count are read
// again each time the presenter calls the hook, so nothing goes stale when the account or the
// content changes. The language updater is the exception, as it is resolved once, here.
MainPresenter::Dependencies presenterDependencies() {
    MainPresenter::Dependencies dependencies;
    // Gives the whole hour in the current calendar, from 0 to 23: at 21:45 the result is 21, with
    // the minutes dropped.
    dependencies.currentHour = [] {
        return foundation::Calendar::current().component(foundation::Calendar::Component::hour,
                                                         foundation::Date::now());
    };
    dependencies.localized = [](std::string_view key) { return localized(key); };
    // With no account in the store the result is nullopt, which lets the caller tell "no account"
    // from a name it can show.
    dependencies.userName = []() -> std::optional<std::string> {
        auto account = currentAccount();
        if (!account) return std::nullopt;
        return account->name;
    };
    // Both a missing user and an anonymous one count as not signed in. The null check has to come
    // first, because `isAnonymous` is called through the pointer.
    dependencies.signedInWithAccount = [] {
        auto user = cloud::Auth::auth()->currentUser();
        return user && !user->isAnonymous();
    };
    dependencies.giftSharingAvailable = [] {
        return Locator::shared().resolve<GiftSharingService>()->isSharingAvailable().value();
    };
    dependencies.hasCards = [] { return !Locator::shared().resolve<ContentStore>()->cards().empty(); };
    dependencies.mainDataFetchInProgress = [] {
        return Locator::shared().resolve<MeditationStorage>()->mainDataFetchingInProcess();
    };
    dependencies.fetchMainData = [] {
        Locator::shared().resolve<MeditationStorage>()->fetchMainData(MeditationStorage::MainDataFetch{},
                                                                      nullptr);
    };
    dependencies.logSharingShown = [](const std::string& from, const std::string& type) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(
            "sharing_shown", vendors::Properties{{"from", from}, {"type", type}});
    };
    dependencies.log = debugLog;
    dependencies.languageUpdater = Locator::shared().resolve<LanguageUpdater>();
    return dependencies;
}

// The gift screen the main header opens; a close dismisses it.
std::shared_ptr<ui::UIViewController> makeMainShareGift(std::function<void(ShareGiftOutputEvent)> output) {
    // Translates the gift screen's events into the main header's: `close` stays `close`, and
    // whatever else the screen reports becomes `shared`. A new event in the screen's enum would
    // therefore arrive as `shared` until it gets its own case here. An empty `output` is allowed
    // and drops the event.
    return makeShareGiftScreen([output = std::move(output)](ShareGiftViewController::OutputEvent event) {
        if (output)
            output(event == ShareGiftViewController::OutputEvent::close ? ShareGiftOutputEvent::close
                                                                        : ShareGiftOutputEvent::shared);
    });
}

// Takes the router by value and moves that copy into the tab router, so a caller that passes its
// own pointer can go on using it, as `makePageTabRoot` does.
MainAssembly::Dependencies assemblyDependencies(std::shared_ptr<MainRouter> mainRouter) {
    MainAssembly::Dependencies dependencies;
    dependencies.presenter = presenterDependencies();
    // The top screen is looked up at the moment of the tap, not when the tab is built, so sign-in
    // appears over whatever is in front by then. No `signedIn` callback is passed, so nothing here
    // runs after a sign-in.
    dependencies.router =
        MainTabRouter::make({.router = std::move(mainRouter), .log = debugLog, .signIn = [] {
                                 presentSignIn(currentTopViewController(), "mainHeader");
                             }});
    dependencies.pageRouter = makePageCollectionRouter();
    dependencies.contentStore = Locator::shared().resolve<ContentStore>();
    // The locale follows the app's current language and is worked out on each call, so numbers can
    // match the texts after a language switch. The plural hook passes the count along with the key
    // to let the localization pick the form.
    dependencies.people = PeopleSectionViewModel::Dependencies{
        .numberOfUsersStore = Locator::shared().resolve<NumberOfUsersStore>(),
        .localized = [](std::string_view key) { return localized(key); },
        .localizedPlural = [](std::string_view key, std::int64_t count) { return localized(key, count); },
        .localeIdentifier =
            [] { return AppConfiguration::locale(AppConfiguration::currentLanguage()).identifier(); },
    };
    // The same test as the presenter's hook of this name in `presenterDependencies`; change both
    // together, or the assembly and the presenter can disagree on whether gifts are offered.
    dependencies.giftSharingAvailable = [] {
        return Locator::shared().resolve<GiftSharingService>()->isSharingAvailable().value();
    };
    dependencies.cardMarks = cardMarksOf;
    dependencies.screen = makeScreenServices();
    return dependencies;
}

// Serves as the `track` hook of both the card set model and the article reader, so a change in how
// pairs become properties affects the events of both.
void trackEvent(const std::string& event, std::vector<std::pair<std::string, std::string>> values) {
    vendors::Properties properties;
    for (auto& [key, value] : values) properties[key] = value;
    Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, properties);
}

CardSetContentViewModel::Dependencies cardSetModelDependencies() {
    CardSetContentViewModel::Dependencies dependencies;
    dependencies.makeDownloadViewModel = [](MediaDownloadViewModel::Model model) {
        return MediaDownloadViewModel::make(std::move(model), Locator::shared().resolve<MediaDownloader>());
    };
    dependencies.listenedContentStore = Locator::shared().resolve<ListenedContentStore>();
    dependencies.favoritesStore = Locator::shared().resolve<FavoritesStore>();
    // The rule matches `signedInWithAccount` in `presenterDependencies`: an anonymous user does
    // not count as logged in.
    dependencies.isLoggedIn = [] {
        auto user = cloud::Auth::auth()->currentUser();
        return user && !user->isAnonymous();
    };
    dependencies.updateFavorite = [](const LongLegacyItemId& id, bool isFavorite) {
        Locator::shared().resolve<UserAccountService>()->markFavourite(id.longId, id.legacyId, isFavorite);
    };
    // `ids` is the lambda's own copy, so the long ids can be moved out of it; after the loop its
    // entries must not be read again.
    dependencies.resetListened = [](std::vector<LongLegacyItemId> ids, std::function<void()> done) {
        std::vector<UserAccountService::ListenedItem> items;
        for (auto& id : ids) items.push_back({std::move(id.longId), id.legacyId});
        // The service's error is not looked at: `done` and the refresh below run after a failed
        // reset as well as after a successful one. The caller learns that the reset has ended, not
        // how.
        Locator::shared().resolve<UserAccountService>()->resetListened(
            items, [done = std::move(done)](std::optional<foundation::Error>) {
                if (done) done();
                // Reloads the user's activity after `done` has returned, so `done` cannot count on
                // refreshed data. The coroutine lambda captures nothing and finds the storage in
                // its own body; captures would live in the closure object, which may be gone when
                // the coroutine resumes.
                foundation::launch(foundation::mainExecutor(), []() -> foundation::Task<void> {
                    co_await Locator::shared().resolve<MeditationStorage>()->fetchUserActivityInfo(true);
                });
            });
    };
    dependencies.track = trackEvent;
    dependencies.debugLogs = Locator::shared().resolve<IDebugLogsService>();
    return dependencies;
}

ArticleReaderViewModel::Dependencies articleReaderDependencies() {
    ArticleReaderViewModel::Dependencies dependencies;
    dependencies.markListened = [](const std::string& longId) {
        Locator::shared().resolve<UserAccountService>()->markListened({longId});
    };
    dependencies.countDay = [](const ArticleReaderItem& item, ArticleReaderViewModel::Listening listening) {
        debugLog("Article " + item.title + " counted as " +
                 (listening == ArticleReaderViewModel::Listening::completed ? "read" : "left early"));
    };
    // The reader knows an article by its long id alone, so the lookup here and the update below
    // both leave the legacy id empty. Keep the two alike, so that they speak of the same item.
    dependencies.isFavorite = [](const std::string& longId) {
        return Locator::shared().resolve<FavoritesStore>()->isFavorite(
            LongLegacyItemId{longId, std::nullopt});
    };
    dependencies.updateFavorite = [](const std::string& longId, bool isFavorite) {
        Locator::shared().resolve<UserAccountService>()->markFavourite(longId, std::nullopt, isFavorite);
    };
    dependencies.track = trackEvent;
    // Text that does not parse as a URL gives no value, and the tap then opens nothing.
    dependencies.openLink = [](const std::string& link) {
        if (auto url = foundation::URL::make(link)) ui::UIApplication::shared()->open(*url);
    };
    return dependencies;
}

// An article is shared as a session card over its cover, in the share screen's own look.
void presentArticleShare(const std::shared_ptr<ui::UIViewController>& from, ShareMeditationModel card) {
    // Wraps the card in the meditation state of the share screen, while the source still says
    // `article`, so the sharing events keep articles apart from sessions.
    presentShareScreen(from, ShareState{ShareState::Meditation{std::move(card)}}, false, false,
                       SharingEvents::Source::article);
}

// `model` receives the function itself, not its result, so the reader's dependencies are made when
// the router asks for them. Callers here use the returned router as a temporary that is destroyed
// at the end of the statement calling `open`.
ArticleReaderRouter articleReaderRouter() {
    return ArticleReaderRouter{.model = articleReaderDependencies,
                               .presentShare = presentArticleShare,
                               .debugLogs = Locator::shared().resolve<IDebugLogsService>()};
}

// Feeds both set screens that `makeCardRouter` can open, so a hook changed here changes both. Mood
// check-in, player and model are passed as functions and run when a screen needs them.
CardSetRouter::Dependencies cardSetDependencies() {
    CardSetRouter::Dependencies dependencies;
    dependencies.moodCheckIn = makeMoodCheckInBeforeSession;
    dependencies.playerDependencies = makePlayerDependencies;
    dependencies.model = cardSetModelDependencies;
    // Keeps the order of the card's narrator ids and skips ids the content store has no person
    // for: with three ids of which the second is unknown, the result holds the first and the
    // third. It may be empty.
    dependencies.narrators = [](const AppDomain::Card& card) {
        std::vector<AppDomain::Person> people;
        for (const auto& id : AppDomain::narratorDocumentIds(card))
            if (auto person = Locator::shared().resolve<ContentStore>()->person(id))
                people.push_back(*person);
        return people;
    };
    dependencies.openArticle = [](const ArticleReaderItem& item, MetricsFrom from,
                                  const std::shared_ptr<ui::UINavigationController>& parent) {
        articleReaderRouter().open(item, from, parent);
    };
    // Goes through the gate, not straight to the sign-in screen, so a user who already has an
    // account continues at once with `isNewUser` false.
    dependencies.signIn = [](const std::shared_ptr<ui::UINavigationController>& over,
                             std::function<void(bool isNewUser)> signedIn) {
        presentSignInGate(over, "meditationSet", std::move(signedIn));
    };
    dependencies.log = debugLog;
    dependencies.setOpened = [](const AppDomain::Card& card, MetricsFrom from) {
        Locator::shared().resolve<MetricsManager>()->logSetShown(card, from);
    };
    dependencies.screen = makeScreenServices();
    return dependencies;
}

// Returns false when the card has no playable content or its content is not an article, and
// otherwise what the reader's `open` reports. `article` points into `content`, so `content` has to
// stay in scope until `open` has returned.
bool openArticleCard(const AppDomain::Card& card, MetricsFrom from,
                     const std::shared_ptr<ui::UINavigationController>& parent) {
    auto content = AppDomain::playableContent(card);
    const auto* article = content ? content->asArticleItem() : nullptr;
    return article && articleReaderRouter().open(*article, from, parent);
}

}  // namespace

// The set branches call `cardSetDependencies()` inside their lambdas, so each opened set gets a
// new bundle with its own screen services. The article branch needs no bundle, because
// `openArticleCard` makes its own router.
std::shared_ptr<CardRouter> makeCardRouter() {
    return CardRouter::make(
        {.moodCheckIn = makeMoodCheckInBeforeSession,
         .playerDependencies = makePlayerDependencies,
         .openSet =
             [](const AppDomain::Card& card, MetricsFrom from,
                const std::shared_ptr<ui::UINavigationController>& parent,
                const CardRouter::CardExpansion& expansion) {
                 return CardSetRouter::open(card, from, parent, cardSetDependencies(), expansion);
             },
         .openMeditationSet =
             [](const AppDomain::Card& card, MetricsFrom from,
                const std::shared_ptr<ui::UINavigationController>& parent,
                const CardRouter::CardExpansion& expansion) {
                 return openMeditationSetScreen(card, from, parent, cardSetDependencies(), expansion);
             },
         .openArticle = openArticleCard,
         .log = debugLog});
}

std::shared_ptr<IPageCollectionRouter> makePageCollectionRouter() {
    return PageCollectionRouter::make(
        {.cardRouter = makeCardRouter(),
         .topScreen = currentTopViewController,
         .openSection =
             [](const AppDomain::Section& section,
                const std::shared_ptr<ui::UINavigationController>& parent) {
                 // A section screen can lead to further sections, so it gets a page router of its
                 // own. That router is made when a section opens; made while this one is being
                 // built, the function would call itself without end.
                 return SectionAssembly::open(section, parent,
                                              {.pageRouter = makePageCollectionRouter(),
                                               .contentStore = Locator::shared().resolve<ContentStore>(),
                                               .cardMarks = cardMarksOf,
                                               .debugLogs = Locator::shared().resolve<IDebugLogsService>()});
             },
         .log = debugLog,
         .openGiftSharing = presentShareGift});
}

// The checks run in order: no screen to present over, no content loaded, then no card in the store
// for the ids not presented yet. Ids alone are not enough: if none of them has a card in the
// store, the result is false and no banner is logged.
bool presentNewContentOffer(const std::shared_ptr<ui::UIViewController>& from) {
    auto content = Locator::shared().resolve<ContentStore>();
    const auto newContent = Locator::shared().resolve<NewContentStore>();
    if (!from || content->cards().empty() || content->cards(newContent->notPresentedNewIds()).empty())
        return false;
    auto metrics = [] { return Locator::shared().resolve<MetricsManager>(); };
    // The card handler below captures this pointer, which keeps the router alive after the
    // function returns and until the handler is released.
    auto router = makePageCollectionRouter();
    NewContentInteraction::make(
        {newContent, content, [metrics] { metrics()->logBannerShown(MetricsBannerType::newContent); },
         [metrics](const std::string& answer) {
             metrics()->logBannerAnswer(MetricsBannerType::newContent, answer);
         }},
        [router](const AppDomain::Card& card) {
            router->openCard(card, MetricsFrom::newContent, IPageCollectionRouter::cardPresentation, nullptr);
        },
        [] {})
        ->show(from);
    return true;
}

// Stores, settings and reachability are resolved right here, so they must be registered first. The
// account service, account updater and metrics are looked up inside lambdas, so this function does
// not touch them while it builds the storage.
std::shared_ptr<MeditationStorage> makeMeditationStorage() {
    auto& locator = Locator::shared();
    MeditationStorage::Dependencies dependencies;
    dependencies.settings = locator.resolve<UserSettings>();
    dependencies.contentStore = locator.resolve<ContentStore>();
    dependencies.dailySessionStore = Locator::shared().resolve<DailySessionStore>();
    dependencies.favoritesStore = Locator::shared().resolve<FavoritesStore>();
    dependencies.recentContentStore = Locator::shared().resolve<RecentContentStore>();
    dependencies.recommendationService = Locator::shared().resolve<RecommendationService>();
    dependencies.functions = cloud::Functions::functions();
    dependencies.listenedActivity =
        std::make_shared<CloudListenedActivityStore>(cloud::Firestore::firestore(), cloud::Auth::auth());
    // Errors of this service go to the crash reporter together with the path they concern, so a
    // failed read can be traced to its place in the database.
    dependencies.randomUsers = std::make_shared<RandomUsersService>(
        cloud::Firestore::firestore(), locator.resolve<UserSettings>(),
        [](const foundation::Error& error, const std::string& path) {
            cloud::Crashlytics::crashlytics()->record(error, {{"path", path}});
        });
    dependencies.reachability = locator.resolve<IReachabilityService>();
    dependencies.numberOfUsersStore = Locator::shared().resolve<NumberOfUsersStore>();
    dependencies.fetchAccount = [](std::function<void(std::optional<UserAccount>)> done) {
        Locator::shared().resolve<UserAccountService>()->fetchAccount(cloud::FirestoreSource::defaultSource,
                                                                      std::move(done));
    };
    dependencies.refreshOtherActivity = [] {
        Locator::shared().resolve<UserAccountService>()->refreshLastHabitActivity();
    };
    // The notice is queued on the main queue, so listeners hear it there whichever thread the
    // storage calls from. The hook returns before they have been told.
    dependencies.numberOfUsersChanged = [] {
        foundation::DispatchQueue::main()->async(
            [] { Locator::shared().resolve<UserAccountUpdater>()->notifyNumberOfUsersDidUpdate(); });
    };
    dependencies.serverTimeTimer =
        TimerService::make(TimerTracking::passive(), TimerControl::automatic,
                           {.userSettings = Locator::shared().resolve<UserSettings>()});
    dependencies.prefetchImages = [](std::vector<foundation::URL> covers) {
        // The storage's own downloader (30 s, one connection per host), the app's retries and
        // attestation header; whole images, no fade.
        auto options = ImageRequestOptions::make("zovaImageDownloader", ui::CGSize{0, 0}, 1);
        options.processor = nullptr;
        options.transition = {};
        // Starts one request for each cover without waiting for the one before. The completion is
        // empty, so a cover that fails is not reported and does not hold up the rest; an empty
        // list starts nothing.
        for (const auto& cover : covers) {
            imageloader::ImageManager::shared()->retrieveImage(std::make_shared<ImageUrlResource>(cover),
                                                               options, [](imageloader::RetrieveResult) {});
        }
    };
    // Without an application object the answer is false, the same as for an app in the background.
    dependencies.isActive = [] {
        auto app = ui::UIApplication::shared();
        return app && app->applicationState() == ui::UIApplicationState::active;
    };
    dependencies.record = [](const std::string& event, const std::string& key, const std::string& value) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(
            event, vendors::Properties{{key, value}});
    };
    dependencies.debugLogs = locator.resolve<IDebugLogsService>();
    return std::make_shared<MeditationStorage>(std::move(dependencies));
}

// The order matters because router and tab need each other: the tab is built from dependencies
// that hold the router, and the router can be given its transition handler only once the tab
// exists. The cast yields null if the tab is missing or is not a `NavigationController`, and the
// router is then left without a handler.
std::shared_ptr<ui::UINavigationController> makePageTabRoot(TabPage page) {
    auto mainRouter = MainRouter::make(AppDependency{}, makeMainShareGift);
    auto tab = MainAssembly::buildTab(assemblyDependencies(mainRouter), page);
    mainRouter->transitionHandler = std::dynamic_pointer_cast<NavigationController>(tab);
    return tab;
}

}  // namespace zova
