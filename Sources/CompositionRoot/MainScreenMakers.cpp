#include "CompositionRoot/MainScreenMakers.hpp"

#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/MoodCheckInMakers.hpp"
#include "CompositionRoot/PlayerMakers.hpp"
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/MainRouter.hpp"
#include "Presentation/Shell/ControllerTree.hpp"
#include "Presentation/Shell/NavigationController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Presentation/UserStories/8.Main/Controller/MainAssembly.hpp"
#include "Presentation/UserStories/8.Main/Controller/NewContentInteraction.hpp"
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
#include "cloud/Firestore.hpp"
#include "cloud/Functions.hpp"
#include "foundation/Calendar.hpp"
#include "foundation/DispatchQueue.hpp"
#include "imageloader/ImageManager.hpp"
#include "ui/UIApplication.hpp"

namespace zova {
namespace {

void debugLog(const std::string& line) { Locator::shared().resolve<IDebugLogsService>()->log(line); }

// The navigation stack the user sees, for the player to be presented from: the selected
// tab's stack (or the stack of whatever is shown over it).
std::shared_ptr<ui::UINavigationController> visibleNavigation() {
    auto top = currentTopViewController();
    if (!top) return nullptr;
    if (auto navigation = std::dynamic_pointer_cast<ui::UINavigationController>(top)) return navigation;
    return top->navigationController();
}

// A card opens the player over the visible stack. Section and gift screens are not part of the
// app yet: their taps are written to the debug log, so they can be followed, until those
// screens answer them.
class PageCollectionRouter final : public IPageCollectionRouter {
public:
    void openCard(const AppDomain::Card& card, MetricsFrom from, int presentation) override {
        auto item = PlayerItem::fromSingleCard(card);
        auto parent = visibleNavigation();
        if (!item || !parent) {
            debugLog("Open card " + card.documentId + " from " + std::string(rawValue(from)) +
                     ", presentation " + std::to_string(presentation) + ": nothing to play it from");
            return;
        }
        // A session may first offer a mood check-in; the player opens over the stack the user
        // is on once that is answered (and not if the stack has gone meanwhile).
        std::weak_ptr<ui::UINavigationController> weakParent = parent;
        makeMoodCheckInBeforeSession().open(*item, parent, from, [item = *item, from, weakParent] {
            auto stack = weakParent.lock();
            if (!stack) return;
            PlayerAssembly::open({.item = item, .from = from, .parent = stack, .delegate = {}},
                                 makePlayerDependencies());
        });
    }
    void openSection(const AppDomain::Section& section) override {
        debugLog("Open section " + std::to_string(section.id));
    }
    void openGiftSharing(int source) override {
        debugLog("Open gift sharing from " + std::to_string(source));
    }
};

// The main tab's router answers the gift action and the greeting's sign-in tap (the sign-in
// screen over the main tab).
class MainTabRouter final : public IMainRouter {
public:
    std::shared_ptr<MainRouter> router = MainRouter::make(AppDependency{}, nullptr);
    void showShareGift() override {
        debugLog("Open gift sharing from the main header");
        router->showShareGift();
    }
    void showSignIn() override { presentSignIn(currentTopViewController(), "mainHeader"); }
};

std::optional<UserAccount> currentAccount() {
    return Locator::shared().resolve<UserAccountService>()->accountStore()->fetchedUserAccount();
}

MainPresenter::Dependencies presenterDependencies() {
    MainPresenter::Dependencies dependencies;
    dependencies.currentHour = [] {
        return foundation::Calendar::current().component(foundation::Calendar::Component::hour,
                                                         foundation::Date::now());
    };
    dependencies.localized = [](std::string_view key) { return localized(key); };
    dependencies.userName = []() -> std::optional<std::string> {
        auto account = currentAccount();
        if (!account) return std::nullopt;
        return account->name;
    };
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
        Locator::shared().resolve<MeditationStorage>()->fetchMainData(false, false, false, false, nullptr);
    };
    dependencies.logSharingShown = [](const std::string& from, const std::string& type) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(
            "sharing_shown", vendors::Properties{{"from", from}, {"type", type}});
    };
    dependencies.log = debugLog;
    dependencies.languageUpdater = LanguageUpdater::shared();
    return dependencies;
}

MainAssembly::Dependencies assemblyDependencies() {
    MainAssembly::Dependencies dependencies;
    dependencies.presenter = presenterDependencies();
    dependencies.router = std::make_shared<MainTabRouter>();
    dependencies.pageRouter = makePageCollectionRouter();
    dependencies.contentStore = Locator::shared().resolve<ContentStore>();
    dependencies.people = PeopleSectionViewModel::Dependencies{
        .numberOfUsersStore = NumberOfUsersStore::shared(),
        .localized = [](std::string_view key) { return localized(key); },
        .localizedPlural = [](std::string_view key, std::int64_t count) { return localized(key, count); },
        .localeIdentifier =
            [] { return AppConfiguration::locale(AppConfiguration::currentLanguage()).identifier(); },
    };
    dependencies.giftSharingAvailable = [] {
        return Locator::shared().resolve<GiftSharingService>()->isSharingAvailable().value();
    };
    dependencies.isNew = [](const AppDomain::Card& card) {
        return NewContentStore::shared()->noveltyType(card.documentId) != NewContentType::notNew;
    };
    return dependencies;
}

}  // namespace

std::shared_ptr<IPageCollectionRouter> makePageCollectionRouter() {
    return std::make_shared<PageCollectionRouter>();
}

bool presentNewContentOffer(const std::shared_ptr<ui::UIViewController>& from) {
    auto content = Locator::shared().resolve<ContentStore>();
    const auto& newContent = NewContentStore::shared();
    if (!from || content->cards().empty() || content->cards(newContent->notPresentedNewIds()).empty())
        return false;
    auto metrics = [] { return Locator::shared().resolve<MetricsManager>(); };
    auto router = makePageCollectionRouter();
    NewContentInteraction::make(
        {newContent, content, [metrics] { metrics()->logBannerShown(MetricsBannerType::newContent); },
         [metrics](const std::string& answer) {
             metrics()->logBannerAnswer(MetricsBannerType::newContent, answer);
         }},
        [router](const AppDomain::Card& card) {
            router->openCard(card, MetricsFrom::newContent, IPageCollectionRouter::cardPresentation);
        },
        [] {})
        ->show(from);
    return true;
}

std::shared_ptr<MeditationStorage> makeMeditationStorage() {
    auto& locator = Locator::shared();
    MeditationStorage::Dependencies dependencies;
    dependencies.settings = locator.resolve<UserSettings>();
    dependencies.contentStore = locator.resolve<ContentStore>();
    dependencies.dailySessionStore = DailySessionStore::shared();
    dependencies.favoritesStore = FavoritesStore::shared();
    dependencies.recentContentStore = RecentContentStore::shared();
    dependencies.recommendationService = RecommendationService::shared();
    dependencies.functions = cloud::Functions::functions();
    dependencies.listenedActivity =
        std::make_shared<CloudListenedActivityStore>(cloud::Firestore::firestore(), cloud::Auth::auth());
    dependencies.randomUsers =
        std::make_shared<RandomUsersService>(cloud::Firestore::firestore(), locator.resolve<UserSettings>());
    dependencies.reachability = locator.resolve<IReachabilityService>();
    dependencies.numberOfUsersStore = NumberOfUsersStore::shared();
    dependencies.fetchAccount = [](std::function<void(std::optional<UserAccount>)> done) {
        Locator::shared().resolve<UserAccountService>()->fetchAccount(cloud::FirestoreSource::defaultSource,
                                                                      std::move(done));
    };
    dependencies.refreshOtherActivity = [] {
        Locator::shared().resolve<UserAccountService>()->refreshLastHabitActivity();
    };
    dependencies.numberOfUsersChanged = [] {
        foundation::DispatchQueue::main()->async(
            [] { Locator::shared().resolve<UserAccountUpdater>()->notifyNumberOfUsersDidUpdate(); });
    };
    dependencies.serverTimeTimer = TimerService::make(TimerTracking::passive(), TimerControl::automatic);
    dependencies.prefetchImages = [](std::vector<foundation::URL> covers) {
        // The storage's own downloader (30 s, one connection per host), the app's retries and
        // attestation header; whole images, no fade.
        auto options = ImageRequestOptions::make("zovaImageDownloader", ui::CGSize{0, 0}, 1);
        options.processor = nullptr;
        options.transition = {};
        for (const auto& cover : covers) {
            imageloader::ImageManager::shared()->retrieveImage(std::make_shared<ImageUrlResource>(cover),
                                                               options, [](imageloader::RetrieveResult) {});
        }
    };
    dependencies.isActive = [] {
        auto app = ui::UIApplication::shared();
        return app && app->applicationState() == ui::UIApplicationState::active;
    };
    dependencies.record = [](const std::string& event, const std::string& key, const std::string& value) {
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(
            event, vendors::Properties{{key, value}});
    };
    return std::make_shared<MeditationStorage>(std::move(dependencies));
}

std::shared_ptr<ui::UINavigationController> makePageTabRoot(TabPage page) {
    const auto tab = static_cast<std::uint8_t>(page);
    switch (page) {
        case TabPage::main:
            return MainAssembly::buildMain(assemblyDependencies());
        case TabPage::library:
            return MainAssembly::buildPage(assemblyDependencies(), 3, tab, false);
        case TabPage::sleep:
            return MainAssembly::buildPage(assemblyDependencies(), 2, tab, true);
        case TabPage::music:
            return MainAssembly::buildPage(assemblyDependencies(), 1, tab, false);
        case TabPage::alcoholTab:
            return MainAssembly::buildPage(assemblyDependencies(), 4, tab, true);
        case TabPage::smokingTab:
            return MainAssembly::buildPage(assemblyDependencies(), 5, tab, true);
        case TabPage::gamblingTab:
            return MainAssembly::buildPage(assemblyDependencies(), 6, tab, true);
        case TabPage::profile:
            break;
    }
    return nullptr;
}

}  // namespace zova
