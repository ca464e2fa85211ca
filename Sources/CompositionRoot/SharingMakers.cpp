/*
 * Builds the sharing, gift, support-mail and store-rating pieces on top of the locator's services
 * and the bundle's settings. presentShareScreen reports the event, builds the screen with
 * shareDependencies and presents it, while the gift screen has a path of its own. The overview's
 * quote child joins these parts: it gets its service from makeInstaService and opens the share
 * screen with OverviewStoryBackdrop as delegate, which looks up the player's background. Callbacks
 * that need a screen hold it weakly, so a late call finds none instead of keeping it alive.
 */
#include "CompositionRoot/SharingMakers.hpp"

#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/AppShell/Base/Controllers/DeviceModelName.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/AppShell/Base/Prompts/AlertInteraction.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/SupportMail/MailInteraction.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Quote/MeditationOverviewQuoteViewController.hpp"
#include "Presentation/UserStories/16.Share/Controller/ShareViewController.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/SharingAwardsView.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/GiftSharingService/GiftSharingService.hpp"
#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/RateAppService/RateAppService.hpp"
#include "Services/UserAccount/UserAccount.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "cloud/HTTPSCallable.hpp"
#include "cloud/Installations.hpp"
#include "cloud/User.hpp"
#include "declarative/ImageRenderer.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FileManager.hpp"
#include "imageloader/ImageCache.hpp"
#include "imageloader/ImageManager.hpp"
#include "ui/UIActivityViewController.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIViewController.hpp"
#include "vendors/FacebookSettings.hpp"

namespace zova {
namespace {

// The first two constants are keys that infoString looks up in the bundle; the third is the start
// of a URL that shareDependencies completes with the Facebook app id.
constexpr const char* supportAddressKey = "SupportEmailAddress";
constexpr const char* giftHostKey = "GiftWebHost";
constexpr const char* storySchemePrefix = "instagram-stories://share?source_application=";

void track(const std::string& event, const std::map<std::string, std::string>& properties) {
    vendors::Properties values;
    for (const auto& [key, value] : properties) values[key] = value;
    Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, values);
}

// Anonymous users are not filtered out here, so their id can end up in a gift link too.
std::optional<std::string> signedInUserID() {
    const auto user = cloud::Auth::auth()->currentUser();
    if (!user) return std::nullopt;
    return UserAccount::fresh(user.get()).authUID;
}

// A missing key and a value that is not text both give none, so callers have one case to handle.
std::optional<std::string> infoString(std::string_view key) {
    const auto value = foundation::Bundle::main()->object(key);
    return value ? value->asString() : std::nullopt;
}

// Everything but the installation id is known at once; the id comes from the installations service.
void readDiagnostics(std::function<void(MailInteraction::Diagnostics)> done) {
    MailInteraction::Diagnostics diagnostics;
    diagnostics.appVersion = infoString("CFBundleShortVersionString");
    diagnostics.deviceModel = deviceModelName();
    diagnostics.systemName = ui::UIDevice::current().systemName();
    diagnostics.systemVersion = ui::UIDevice::current().systemVersion();
    if (const auto user = cloud::Auth::auth()->currentUser())
        diagnostics.userID = UserAccount::fresh(user.get()).authUID;
    diagnostics.language = std::string(rawValue(AppConfiguration::currentLanguage()));
    // The lambda takes its own copy of the diagnostics because the answer may come after this
    // function has returned. It is mutable so that the id can be written into that copy and the
    // whole moved on to done.
    cloud::Installations::installations()->installationID(
        [diagnostics, done = std::move(done)](std::expected<std::string, foundation::Error> id) mutable {
            // A failed lookup only leaves the installation id unset; done is still called, so the
            // support mail is not held up by it.
            if (id) diagnostics.installationID = *id;
            done(std::move(diagnostics));
        });
}

}  // namespace

// The settings are resolved once, when the service is made, while the analytics and the debug log
// are looked up each time a closure runs.
std::shared_ptr<IRateAppService> makeRateAppService() {
    return RateAppService::make({
        .settings = Locator::shared().resolve<UserSettings>(),
        .mainQueue = foundation::DispatchQueue::main(),
        .trackTry =
            [] {
                Locator::shared().resolve<MetricsManager>()->mixpanelMetric().log(MetricsEvent::rateUsIosTry);
            },
        .requestReview =
            [] {
                Locator::shared().resolve<IDebugLogsService>()->trace(
                    "A store rating was requested; the desktop shows no rating prompt.");
            },
    });
}

// Sets up the composer, gives MailInteraction everything it needs as closures and queues, and
// starts it last. The work is split between a global background queue and the main queue.
void startSupportMail(const std::shared_ptr<ui::UIViewController>& from) {
    const auto root = foundation::FileManager::dataRoot();
    ui::MailComposer composer({.outbox = ui::UIActivityViewController::documentsDirectory(),
                               .attachmentsFolder = root / "Outbox" / "Attachments",
                               .run = {}});
    // The alert may be wanted after the screen has closed. Holding it weakly keeps the mail flow
    // from prolonging the screen's life.
    std::weak_ptr<ui::UIViewController> presenter = from;
    auto interaction = MailInteraction::make({
        .supportAddress = infoString(supportAddressKey).value_or(""),
        .debugLogsManager = Locator::shared().resolve<IDebugLogsService>(),
        .readDiagnostics = readDiagnostics,
        .send = [composer](const ui::MailMessage& message) { return composer.send(message); },
        .background = foundation::DispatchQueue::global(),
        .main = foundation::DispatchQueue::main(),
        .showAlert =
            [presenter](const std::string& title, const std::string& message) {
                auto alert = AlertInteraction::make();
                alert->title = title;
                alert->message = message;
                alert->showAlert(presenter.lock());
            },
    });
    interaction->start();
}

// The output may be empty, as it is when makeSelfClosingShareGiftScreen calls this and sets its
// own handler afterwards.
std::shared_ptr<ShareGiftViewController> makeShareGiftScreen(
    std::function<void(ShareGiftViewController::OutputEvent)> output) {
    auto settings = Locator::shared().resolve<UserSettings>();
    auto screen = ShareGiftViewController::make({
        .componentsFactory = ComponentsFactory::make(),
        .giftLink = [] { return GiftLink::make(infoString(giftHostKey).value_or(""), signedInUserID()); },
        .countInvite =
            [settings] {
                // The counter sits behind a property wrapper, so adding one is a read followed by
                // a write: 2 sent invites become 3.
                settings->referralInvitesSent.setWrappedValue(settings->referralInvitesSent.wrappedValue() +
                                                              1);
            },
        .isSharingAvailable =
            [] { return Locator::shared().resolve<GiftSharingService>()->isSharingAvailable().value(); },
    });
    screen->output = std::move(output);
    return screen;
}

// Made in two steps because the handler needs a pointer to a screen that must exist first. The
// pointer is weak since the screen stores the handler: a strong one would make the screen own
// itself and never be freed.
std::shared_ptr<ui::UIViewController> makeSelfClosingShareGiftScreen() {
    auto screen = makeShareGiftScreen(nullptr);
    std::weak_ptr<ShareGiftViewController> weak = screen;
    screen->output = [weak](ShareGiftViewController::OutputEvent event) {
        auto shown = weak.lock();
        // Only the close event is acted on; other events are ignored.
        if (shown && event == ShareGiftViewController::OutputEvent::close) shown->dismiss(true);
    };
    return screen;
}

void presentShareGift() {
    // Starts from the current top controller and takes the topmost one above it. With no screen to
    // present from, nothing is built or shown.
    auto from = topMostViewController(currentTopViewController());
    if (from) from->present(NavigationController::make(makeSelfClosingShareGiftScreen()), true);
}

// The statistics share card's picture: every award of the account, drawn at the card's size.
std::optional<ui::UIImage> renderStatsCard(ui::CGSize size) {
    auto& locator = Locator::shared();
    // Checked before resolving, so without an account service there is simply no picture.
    if (!locator.isRegistered<UserAccountService>()) return std::nullopt;
    auto awards = locator.resolve<UserAccountService>()->accountStore()->awardStats();
    // No awards means no card, and a size such as 0 by 300 has no area to draw on, so both end
    // before a renderer is made.
    if (awards.empty() || size.width <= 0 || size.height <= 0) return std::nullopt;
    declarative::ImageRenderer renderer(
        SharingAwardsView::make(std::move(awards)).frame(size.width, size.height));
    return renderer.uiImage();
}

// The two story URLs are optional and stay unset when their settings are missing, while the other
// fields are filled in every case.
SharePresenter::Dependencies shareDependencies() {
    SharePresenter::Dependencies dependencies;
    dependencies.track = track;
    dependencies.renderStatsCard = renderStatsCard;
    dependencies.currentLanguage = [] { return AppConfiguration::currentLanguage(); };
    dependencies.background = foundation::DispatchQueue::global();
    dependencies.main = foundation::DispatchQueue::main();
    // With an app id of 123 the URL ends in source_application=123. Without an id it is left unset
    // rather than built with an empty source.
    if (const auto appID = vendors::FacebookSettings::shared()->appID(); !appID.empty())
        dependencies.storyURL = foundation::URL::make(storySchemePrefix + appID);
    // The language is read once here to pick the account name, whereas the currentLanguage closure
    // above asks again at each call. A language change therefore needs fresh dependencies to reach
    // this URL.
    const bool russian = AppConfiguration::currentLanguage() == Language::russian;
    const auto account = infoString(russian ? "InstagramAccountNameRussian" : "InstagramAccountName");
    const auto site = infoString("InstagramWebAddress");
    // Both settings are required. The account name is joined directly to the address, so the
    // address has to bring its own closing slash; the one after the name is added here.
    if (account && site) dependencies.storyContentURL = foundation::URL::make(*site + *account + "/");
    return dependencies;
}

// Without a presenting screen it returns before the event is tracked, so analytics does not count
// a share screen that was not shown. Without a source the screen is still presented, but no event
// is sent.
void presentShareScreen(const std::shared_ptr<ui::UIViewController>& from, ShareState state, bool isGlass,
                        bool isRect, std::optional<SharingEvents::Source> source,
                        std::weak_ptr<ISharePresenterDelegate> delegate) {
    if (!from) return;
    if (source) track(SharingEvents::sharingShown, {{"from", std::string(SharingEvents::label(*source))}});
    from->present(ShareAssembly::build(std::move(state), isGlass, isRect, std::move(delegate),
                                       shareDependencies(), makeScreenServices()),
                  true);
}

// Climbs from the overview's parent through its ancestors to the first player screen. That player
// settles the answer: if it has no background view or image, the search ends with none instead of
// climbing further.
std::optional<ui::UIImage> OverviewStoryBackdrop::storyBackgroundImage() {
    auto overview = overview_.lock();
    if (!overview) return std::nullopt;
    for (auto screen = overview->parent(); screen; screen = screen->parent()) {
        const auto player = std::dynamic_pointer_cast<PlayerViewController>(screen);
        if (!player) continue;
        const auto& background = player->backgroundImageView();
        return background ? background->image() : std::nullopt;
    }
    return std::nullopt;
}

namespace {

// Drops the cached copy of the image and fetches it anew into the image cache.
void downloadQuoteImage(const foundation::URL& url, std::function<void(bool)> done) {
    imageloader::ImageCache::defaultCache()->removeImage(url.absoluteString(), "");
    imageloader::ImageOptions options;
    // Asks for a fresh download even if a copy can still be found, which matters when a new
    // picture is served under the same URL.
    options.forceRefresh = true;
    options.downloader = AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, 30);
    imageloader::ImageManager::shared()->retrieveImage(
        std::make_shared<ImageUrlResource>(url), options,
        [done = std::move(done)](imageloader::RetrieveResult result) { done(result.has_value()); });
}

}  // namespace

std::shared_ptr<IInstaService> makeInstaService() {
    return InstaService::make({
        .settings = Locator::shared().resolve<UserSettings>(),
        .callFunction =
            [](auto done) {
                // Gives one of three answers: the error if the call failed, the text if the result
                // is a string, and an empty optional if the call succeeded with something else.
                // stringValue returns a pointer that is null in that last case, hence the test
                // before it is read.
                cloud::Functions::functions()
                    ->httpsCallable("dailyQuote_getUrl")
                    .call([done = std::move(done)](
                              std::expected<cloud::HTTPSCallableResult, foundation::Error> result) {
                        if (!result) return done(std::unexpected(result.error()));
                        const auto* text = result->data.stringValue();
                        done(text ? std::optional<std::string>(*text) : std::nullopt);
                    });
            },
        .downloadImage = downloadQuoteImage,
        .currentLanguage = [] { return AppConfiguration::currentLanguage(); },
    });
}

// The child's share action goes through presentShareScreen with the conclusion as its source and
// the backdrop as its delegate.
std::shared_ptr<ui::UIViewController> makeOverviewQuote(
    const std::shared_ptr<ui::UIViewController>& overview) {
    // The closure lives in the quote child, so a strong pointer to the overview could tie the two
    // into a cycle once the child is added to it.
    std::weak_ptr<ui::UIViewController> weak = overview;
    // The share screen holds its delegate weakly: the quote child keeps it for its own life.
    auto backdrop = std::make_shared<OverviewStoryBackdrop>(overview);
    return std::make_shared<MeditationOverviewQuoteViewController>(
        makeInstaService(), [weak, backdrop](const foundation::URL& url) {
            // If the overview is gone, the lock gives null and presentShareScreen returns without
            // tracking or showing anything.
            presentShareScreen(weak.lock(), ShareState{ShareState::Quote{{url}}}, false, true,
                               SharingEvents::Source::conclusion, backdrop);
        });
}

}  // namespace zova
