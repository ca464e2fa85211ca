// The player module end to end under the manual clock: opened from an item of each kind, with
// the session's sources faked, the screen in a window and every tap going through the presenter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "AudioTestSupport.hpp"
#include "Core/Settings/UserSettingsKey.hpp"
#include "PlayerTestSupport.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MaterialPageHostingController.hpp"
#include "Presentation/SharedElements/BackgroundSounds/MelodySheetView.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"
#include "Presentation/UserStories/1.Onboarding/Tutorial/TutorialView.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewAssembly.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerAssembly.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewModel.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/SetItem.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/ContentStore/DurationString.hpp"
#include "Services/ContentStore/NewContentStore.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "Services/HintService/HintService.hpp"
#include "Services/MediaDownloader/MediaFileName.hpp"
#include "Services/TimerService/TimerService.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/IndexPath.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"
#include "ui/CALayer.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGImage.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIAlertController.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UISheetPresentationController.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace zova {
namespace {

// The answers this suite's code asks the locator for; the module gets the rest given.
const testsupport::ProcessSetUp answers([] {
    // Registration passes a factory, not an object, so the service is built by the locator from
    // its own settings object and not from the settings a fixture hands to its player.
    Locator::shared().registerShared<IDebugLogsService>(
        [] { return DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
    // The set's items ask the process's content store; this one holds nothing.
    Locator::shared().registerShared<ContentStore>(
        [] { return std::make_shared<ContentStore>(ContentStore::Dependencies{}); });
});

using namespace std::chrono_literals;
using playertest::PlayerFixture;
using Kind = SettingsItemsDataSourceFactory::FeedItem::Kind;
using ControlKind = PlayerControlView::Kind;

// Pins the format at its edges. Fractions are cut, not rounded (59.9 gives 00:59). The hour field
// appears from 3600 seconds on and does not wrap, so 360000 / 3600 gives a three-digit 100. A
// negative time reads as zero, while infinity and NaN give dashes instead of being converted to
// integers.
TEST(DurationString, WholeFieldsAndOddValues) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},
        {59.9, "00:59"},
        {61, "01:01"},
        {3599, "59:59"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {-5, "00:00"},
        {std::numeric_limits<double>::infinity(), "--:--"},
        {std::nan(""), "--:--"},
        {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(durationString(seconds), text) << seconds;
}

// A zero duration cannot be divided by: nothing listened gives 0, anything listened gives 1.
// Overshoot is capped, so 900 of 600 is 1 and not 1.5. The last case expects exactly 0.333 for 1 /
// 3, so the share is held to three decimals and a caller must not expect the full quotient.
TEST(PlayerPresenter, PercentListenedGuardsAZeroDuration) {
    const std::tuple<double, double, double> cases[] = {
        {0, 0, 0}, {30, 0, 1}, {300, 600, 0.5}, {900, 600, 1}, {1, 3, 0.333},
    };
    for (const auto& [listened, duration, expected] : cases)
        EXPECT_DOUBLE_EQ(PlayerPresenter::percentListened(listened, duration), expected)
            << listened << "/" << duration;
}

// Puts a real window, host and player module around the base fixture's clock, settings and fake
// sources. The public members are switches and recorders: a test sets the switches, calls
// openPlayer, then reads what the module reported. One fixture can open several players in turn;
// settings and recorders carry over between them unless the test clears them.
struct PlayerScreenFixture : PlayerFixture {
    // The URL handler answers false to everything, so no test leaves the application through a
    // link.
    std::shared_ptr<ui::UIApplication> app = std::make_shared<ui::UIApplication>(
        ui::UIScreen::main(), [](const foundation::URL&) { return false; });
    std::shared_ptr<ui::UIWindow> window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    // The player's own navigation stack is presented from this one. While it is presented,
    // host->presentedViewController() is that stack, and null again once the player has closed;
    // tests use this to tell whether the player is still up.
    std::shared_ptr<NavigationController> host =
        NavigationController::make(std::make_shared<ui::UIViewController>());
    // Holds the references that keep the opened player alive. Assigning {} releases them, which is
    // how tests check what outlives a player and how they make room for the next one.
    PlayerAssembly::Module module;
    // Set whenever the overview route is asked for, also when overviewRoute answers it. It is not
    // reset between players of one test.
    bool overviewShown = false;
    // When set, the route the player takes to its conclusion (the real overview's, say).
    PlayerRouter::OverviewRoute overviewRoute;
    // Read once, while playerDependencies builds the presenter's dependencies, so it has to be set
    // before openPlayer; a later change reaches only the next player.
    bool withHints = false;
    // Unlike withHints, this is read through the fixture each time the presenter asks, so a test
    // can change it under an open player.
    bool anonymous = false;
    // Grows with each opening; a test that opens several players clears it before each one to see
    // that player's intent alone.
    std::vector<PlayerIntent> donated;
    std::vector<std::pair<std::string, std::string>> hintEvents;
    // Completions of the sign-ins asked for, kept and not run, so from the player's side the
    // sign-in stays pending and the size counts the requests.
    std::vector<std::function<void()>> signIns;
    // When null, the presenter's download factory is left at its default. Set it before openPlayer
    // to have the download button work against a real downloader.
    std::shared_ptr<MediaDownloader> downloader;
    // This and markSeen are copied into the dependencies when a player opens, so assigning them
    // afterwards does not affect the open player.
    std::function<std::shared_ptr<IInstaService>()> makeInstaService;
    std::function<void(const AppDomain::Card&)> markSeen;
    // The milestones the player offered, and what it judges them by: the account's count and
    // whether a set is listened in full (by default: every item on this device's listened list).
    std::vector<MilestonePopupType> milestones;
    // Empty stands for an account count that was not fetched; the on-device count then has to
    // carry the milestone alone.
    std::optional<std::int64_t> fetchedSessions;
    // An item without a long id can't be matched with the listened list, so it makes the whole set
    // unfinished. Tests may replace the function at any time, because the presenter reaches it
    // through the fixture.
    std::function<bool(const AppDomain::Card&)> setFinished = [this](const AppDomain::Card& set) {
        const auto listened = settings->temporaryListenedSessionsLongIDs();
        for (const auto& item : AppDomain::setItems(set))
            if (!item.longLegacyId().longId ||
                std::ranges::find(listened, *item.longLegacyId().longId) == listened.end())
                return false;
        // A set without items also gets here and counts as finished, since nothing in it is left
        // unheard.
        return true;
    };

    // The application is made the shared one before the window becomes visible, so code that asks
    // for the shared application while the host appears finds this one. The second on the clock
    // lets that first appearance finish before a player is presented.
    PlayerScreenFixture() {
        ui::UIApplication::setShared(app);
        app->windowScene()->setRootViewController(window, host);
        app->windowScene()->makeKeyAndVisible(window);
        time.run(1s);
    }
    // The order matters. The module goes first, then the clock drains the work its release queued
    // while the application is still the shared one, and only then is the shared pointer cleared.
    // The lambdas given to the module capture this fixture, so the module must not outlive it.
    ~PlayerScreenFixture() override {
        module = {};
        time.runUntilIdle();
        ui::UIApplication::setShared(nullptr);
    }

    // Presents a player from the host, runs the clock a second so that the presentation and the
    // first queued work are done, and lays the window out so that frames can be read. The tests
    // that open several players close and release the previous one first, since they all share one
    // host.
    void openPlayer(PlayerItem entry) {
        auto made = PlayerAssembly::open(
            {.item = std::move(entry), .from = MetricsFrom::home, .parent = host, .delegate = {}},
            playerDependencies());
        module = std::move(made);
        time.run(1s);
        window->layoutIfNeeded();
    }
    // Builds fresh dependencies from the fixture's current switches. Values assigned directly are
    // fixed from here on; those wrapped in a lambda over the fixture are looked up at each call.
    // Tests that don't go through openPlayer call this directly.
    PlayerAssembly::Dependencies playerDependencies() {
        PlayerAssembly::Dependencies given;
        given.presenter.settings = settings;
        // The player is also kept in the fixture's own handle, so tests can drive and inspect it
        // beside the presenter. That handle is replaced at the next opening and still holds the
        // old player after the module is released.
        given.presenter.makePlayer = [this](std::vector<PlayerItem> items, std::size_t index,
                                            MeditationPlayer::Options options) {
            player = MeditationPlayer::make(std::move(items), index, options, {}, dependencies());
            return player;
        };
        // The timer gets a settings object from freshSettings and not the fixture's own, so a
        // duration the tests find in the fixture's settings was not stored there through this
        // timer's settings.
        given.presenter.makeSleepTimer = [] {
            return TimerService::make(TimerTracking::active(1.0), TimerControl::manual,
                                      {.userSettings = testsupport::freshSettings()});
        };
        // Localisation returns the key itself, so hint texts don't depend on a language. Each
        // record becomes an event and type pair, for example hint_shown with
        // tapToChangeBackgroundSound.
        if (withHints)
            given.presenter.hintService = std::make_shared<HintService>(HintService::Dependencies{
                .settings = settings,
                .localized = [](std::string_view key) { return std::string(key); },
                .record = [this](std::string_view event,
                                 std::string_view type) { hintEvents.emplace_back(event, type); }});
        // The URL comes from the presenter, while the downloader is the fixture's, so a file the
        // test puts in that downloader's directory beforehand is found as already kept.
        if (downloader)
            given.presenter.makeDownloadViewModel = [this](const foundation::URL& url) {
                return MediaDownloadViewModel::make(MediaDownloadViewModel::Track{url}, downloader);
            };
        given.presenter.isAnonymous = [this] { return anonymous; };
        given.presenter.makeInstaService = makeInstaService;
        given.presenter.markSeen = markSeen;
        given.donateIntent = [this](PlayerIntent intent) { donated.push_back(intent); };
        // Only stores the completion. The action behind the sign-in therefore cannot go on by
        // itself, and a test can check that nothing started without it.
        given.router.signIn = [this](const auto&, std::function<void()> completion) {
            signIns.push_back(std::move(completion));
        };
        // Without an overviewRoute the answer is true and no conclusion is built, which is enough
        // for tests that only ask whether it was reached. With one, its own answer is passed on,
        // together with the callback that closes the player.
        given.router.overview = [this](const auto& navigation, const PlayerItem& item,
                                       const std::optional<PlayerAudio>& audio, PlayerState state,
                                       std::function<void()> close) {
            overviewShown = true;
            return !overviewRoute || overviewRoute(navigation, item, audio, state, std::move(close));
        };
        given.router.milestone = [this](const MilestonePopupType& milestone) {
            milestones.push_back(milestone);
        };
        // Takes the account's count, the count on this device and whether the record still open is
        // completed. The last part matters when a milestone is judged before the session is saved:
        // with 9 on the device and an open completed record, the session counts as the tenth.
        given.presenter.sessionCount = [this] {
            const auto& open = activity->listenedActivityModel();
            return MilestonePopupType::sessionCount(fetchedSessions, settings->temporarySessionsCount(),
                                                    open && open->completed);
        };
        given.presenter.isSetFinished = [this](const AppDomain::Card& set) { return setFinished(set); };
        return given;
    }
    // Fetched from the live screen at each call. The reference is good only while the module is
    // held, so it must not be kept across module = {}.
    PlayerControlView& controls() { return *module.screen->controlViewController()->control(); }
    // The order of the rows is part of the result, because taps address a row by its index.
    std::vector<Kind> rowKinds() {
        std::vector<Kind> kinds;
        for (const auto& item : module.screen->settingsItems()) kinds.push_back(item.kind);
        return kinds;
    }
};

// One line of the kind table: what to open and what the screen must then show. An empty donated
// means that opening the kind donates no intent at all.
struct KindCase {
    const char* name;
    MeditationKind kind;
    PlayerState state;
    ControlKind control;
    std::vector<Kind> rows;
    std::optional<PlayerIntent> donated;
};

// Runs the whole table through one fixture, so each round also shows that a player can be opened
// after another has closed. The kinds differ in more than one way: music and sleep story share the
// sleep state but not their controls, and the course entry differs from a session only in donating
// nothing.
TEST_F(PlayerScreenFixture, OpensEachKindWithItsModeControlsAndRows) {
    const KindCase cases[] = {
        {"session",
         MeditationKind::regular(),
         PlayerState::default_,
         ControlKind::regular,
         {Kind::backgroundSounds},
         PlayerIntent::playMeditation},
        {"course entry",
         MeditationKind::tutorial(),
         PlayerState::default_,
         ControlKind::regular,
         {Kind::backgroundSounds},
         std::nullopt},
        {"sleep story",
         MeditationKind::sleepStory(),
         PlayerState::sleep,
         ControlKind::regular,
         {Kind::sleepTimer},
         PlayerIntent::playSleepStory},
        {"music",
         MeditationKind::music(),
         PlayerState::sleep,
         ControlKind::musicAlbum,
         {Kind::sleepTimer},
         PlayerIntent::playSoundscape},
        {"sound",
         MeditationKind::soundscape(),
         PlayerState::music,
         ControlKind::soundscape,
         {Kind::shuffle, Kind::repeat, Kind::sleepTimer},
         PlayerIntent::playSoundscape},
        {"breathing",
         MeditationKind::breathing(),
         PlayerState::default_,
         ControlKind::breathing,
         {Kind::backgroundSounds, Kind::sleepTimer},
         PlayerIntent::playMeditation},
        {"timed",
         MeditationKind::timed(600),
         PlayerState::default_,
         ControlKind::timed,
         {Kind::backgroundSounds},
         PlayerIntent::playMeditation},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        donated.clear();
        openPlayer(playertest::audioItem(entry.kind));
        // The whole list is compared, so a second donation of the right intent fails as well as a
        // missing one.
        EXPECT_EQ(donated,
                  entry.donated ? std::vector<PlayerIntent>{*entry.donated} : std::vector<PlayerIntent>{});
        EXPECT_EQ(module.presenter->state(), entry.state);
        EXPECT_EQ(controls().kind(), entry.control);
        EXPECT_EQ(rowKinds(), entry.rows);
        EXPECT_EQ(module.screen->isBreathing(), entry.kind.kindCase() == MeditationKind::Case::breathing);
        if (entry.kind.kindCase() == MeditationKind::Case::regular) {
            EXPECT_EQ(module.screen->titleLabel()->attributedText().string(), "Evening calm");
        }
        // The close needs clock time to finish the dismissal. Only then is the module released and
        // its remaining work drained, so the next round finds a host that presents nothing and no
        // callbacks from this player.
        module.screen->closePlayerAction();
        time.run(1s);
        module = {};
        time.runUntilIdle();
    }
}

// Follows the path in both directions: the stream's progress reaches the labels and the bar, and
// button taps reach the stream.
TEST_F(PlayerScreenFixture, PlayPauseAndTheStreamDrivesTheControls) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    auto& source = readyStream(600);
    time.run(1s);
    // No button was tapped yet: the player starts by itself once its stream is ready.
    EXPECT_TRUE(source.playing);
    // Setting the position alone tells the player nothing; progress() is what reports it. 150 of
    // 600 seconds then reads 02:30 of 10:00 and fills 150 / 600 = 0.25 of the bar.
    source.position = 150;
    source.progress();
    time.runUntilIdle();
    EXPECT_EQ(controls().currentTimeLabel()->text(), "02:30");
    EXPECT_EQ(controls().endTimeLabel()->text(), "10:00");
    EXPECT_DOUBLE_EQ(controls().progressView()->audioProgress, 0.25);

    module.screen->controlViewController()->playButtonTap();
    time.runUntilIdle();
    EXPECT_FALSE(source.playing);
    EXPECT_STREQ(controls().playButtonImageName(), "icon_play");
    module.screen->controlViewController()->playButtonTap();
    time.runUntilIdle();
    EXPECT_TRUE(source.playing);
    EXPECT_STREQ(controls().playButtonImageName(), "icon_pause");

    // Forward moves fifteen seconds from the current position: 150 + 15 = 165.
    module.screen->controlViewController()->forwardButtonTap();
    time.runUntilIdle();
    EXPECT_DOUBLE_EQ(source.position, 165);
}

TEST_F(PlayerScreenFixture, RepeatTapsCycleAndTheRowFollows) {
    openPlayer(playertest::audioItem(MeditationKind::soundscape()));
    // A soundscape's rows are shuffle, repeat and sleep timer in that order, so repeat stands at
    // index 1.
    const std::size_t repeatIndex = 1;
    auto next = [](RepeatMode mode) {
        return mode == RepeatMode::none          ? RepeatMode::repeatAlbum
               : mode == RepeatMode::repeatAlbum ? RepeatMode::repeatOne
                                                 : RepeatMode::none;
    };
    // Three taps go once round the cycle, so each mode is left once whichever mode the player
    // starts in. The row's own model is compared too, because it is a separate copy of the state
    // that has to be refreshed after the tap.
    for (int tap = 0; tap < 3; ++tap) {
        const auto before = player->repeatMode();
        module.presenter->settingsItemTapped(repeatIndex);
        time.runUntilIdle();
        EXPECT_EQ(player->repeatMode(), next(before));
        EXPECT_EQ(module.screen->settingsItems()[repeatIndex].repeatModel()->state, next(before));
    }
    module.presenter->settingsItemTapped(99);  // outside the row: nothing but the first action
    EXPECT_TRUE(module.presenter->isFirstActionMade());
}

// Checks the entry that takes an item and a router instead of a parent controller. The modules are
// held in local variables and not in the fixture's member, so this test dismisses and releases the
// first one itself.
TEST_F(PlayerScreenFixture, TheDeclarativeEntryOpensThePlayerThroughItsNavigator) {
    const auto item = playertest::audioItem(MeditationKind::regular());
    // Over the host's stack: the player's own stack is presented from it.
    const PlayerViewModel overHost(
        item, PlayerItemRouter{std::make_shared<ModalPresentScreenNavigator>(host)}, MetricsFrom::home);
    auto opened = overHost.openPlayer(playerDependencies());
    ASSERT_TRUE(opened);
    time.run(1s);
    EXPECT_EQ(host->presentedViewController(), opened->navigationController);
    EXPECT_EQ(opened->navigationController->topViewController(), opened->screen);
    EXPECT_EQ(opened->presenter->initialMeditation().title, item.title);
    // The dismissal comes before the module is dropped and runs without animation; the second on
    // the clock then clears what was queued, before the next player is built.
    host->dismiss(false);
    opened = std::nullopt;
    time.run(1s);

    // A navigator of the caller's own gets the stack to show; without a router nothing opens.
    std::vector<std::shared_ptr<ui::UIViewController>> handed;
    auto custom = std::make_shared<CustomScreenNavigator>();
    // This navigator only records what it is given. The equality below shows that it received the
    // navigation stack, once, and not the bare player screen.
    custom->toOpen = [&handed](const std::shared_ptr<ui::UIViewController>& shown) {
        handed.push_back(shown);
    };
    const PlayerViewModel own(item, PlayerItemRouter{custom}, MetricsFrom::home);
    auto second = own.openPlayer(playerDependencies());
    ASSERT_TRUE(second);
    EXPECT_EQ(handed, std::vector<std::shared_ptr<ui::UIViewController>>{second->navigationController});
    // Two ways to have nowhere to go: a model without a router, and a router without a navigator.
    // Both give an empty result instead of a module that is not on screen.
    EXPECT_FALSE(PlayerViewModel(item, std::nullopt, MetricsFrom::home).openPlayer(playerDependencies()));
    EXPECT_FALSE(PlayerItemRouter{}.openPlayer(item, MetricsFrom::home, playerDependencies()));
}

// Position and clock advance together, one second per step from 0 to 119, as in real playback. The
// end is reported at 120, the full length of the stream.
TEST_F(PlayerScreenFixture, TheEndOfASessionRecordsItAndOpensTheConclusion) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    auto& source = readyStream(120);
    time.run(1s);
    for (int second = 0; second < 120; ++second) {
        source.position = second;
        source.progress();
        time.run(1s);
    }
    source.position = 120;
    source.end();
    // The conclusion does not open in the same instant as the end, so the clock has to run on
    // before it is looked for.
    time.run(3s);
    EXPECT_TRUE(module.presenter->sessionWasFinished());
    EXPECT_TRUE(overviewShown);
    ASSERT_FALSE(records->saved.empty());
    // Played to its end, the session is complete: it counts and its item is listened.
    EXPECT_TRUE(records->saved.back().completed);
    // The count rises by one and the listened list holds the item's long id, which for this item
    // is long- followed by its title. Course and milestone tests rely on that id.
    EXPECT_EQ(settings->temporarySessionsCount(), 1);
    EXPECT_EQ(settings->temporaryListenedSessionsLongIDs(), std::vector<std::string>{"long-Evening calm"});
}

// Uses the real overview screen in place of the fixture's plain true, with counters around the
// route and the close callback to show that each happens once.
TEST_F(PlayerScreenFixture, TheConclusionSlidesUpOverThePlayerOnceAndClosingItClosesThePlayer) {
    int routes = 0, closes = 0;
    std::shared_ptr<MeditationOverviewViewController> overview;
    overviewRoute = [&](const auto& navigation, const PlayerItem& item,
                        const std::optional<PlayerAudio>& audio, PlayerState state,
                        std::function<void()> close) {
        ++routes;
        MeditationOverviewAssembly::Dependencies dependencies;
        // Wraps the player's own close callback: the count shows how often the overview asks, and
        // forwarding the call lets the player really close.
        dependencies.presenter.closePlayer = [&closes, close = std::move(close)] {
            ++closes;
            close();
        };
        overview =
            MeditationOverviewAssembly::embed(navigation, {item, audio, state}, std::move(dependencies));
        return overview != nullptr;
    };
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    auto& source = readyStream(30);
    time.run(1s);
    source.position = 30;
    source.end();
    time.run(3s);
    ASSERT_EQ(routes, 1);
    ASSERT_TRUE(overview);
    // The overview is embedded as a child of the player screen and not presented over it. It fills
    // the screen's bounds, and the host still presents the player's stack, which is why closing
    // the player takes the overview away too.
    EXPECT_EQ(overview->parent(), std::static_pointer_cast<ui::UIViewController>(module.screen))
        << "over the player's own first screen, which the user sees";
    EXPECT_EQ(overview->view()->frame(), module.screen->view()->bounds());
    ASSERT_NE(host->presentedViewController(), nullptr);

    // Tapped twice without running the clock between, as a quick double tap would be. The second
    // tap must not ask for another close, so the counter stays at one.
    overview->closeButtonAction();
    overview->closeButtonAction();
    time.run(2s);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(host->presentedViewController(), nullptr) << "the player closed with the overview in it";
    EXPECT_EQ(routes, 1);
}

// The stream is 1200 seconds long and does not report its end, so within this test only the timer
// can finish the session. Five seconds are set and eight are run, which leaves time for what
// follows the timer's end.
TEST_F(PlayerScreenFixture, TheSleepTimerEndsTheSession) {
    openPlayer(playertest::audioItem(MeditationKind::sleepStory()));
    readyStream(1200);
    time.run(1s);
    auto timer = module.presenter->sleepTimerService();
    timer->start(5, TimerDurationSlot::action, TimerStart::now);
    time.run(8s);
    EXPECT_TRUE(module.presenter->sessionWasFinished());
}

// A breathing exercise lasts the remembered breathing length (two minutes on a fresh install),
// not the length of a source that is still being built when the screen loads.
TEST_F(PlayerScreenFixture, ABreathingExerciseRunsForTheRememberedBreathingLength) {
    // The empty case removes the stored length first, so the default of 120 seconds applies; the
    // second case stores 30. The item has no audio, so no stream could end the session in either
    // case.
    for (const std::optional<double> remembered : {std::optional<double>(), std::optional<double>(30)}) {
        SCOPED_TRACE(remembered ? "30 s remembered" : "nothing remembered");
        settings->defaults()->removeObject(UserSettingsKey::lastBreathingDuration);
        if (remembered)
            settings->set(foundation::PropertyList(*remembered), UserSettingsKey::lastBreathingDuration);
        openPlayer(playertest::item(MeditationKind::breathing()));
        time.run(5s);
        EXPECT_FALSE(module.presenter->sessionWasFinished()) << "still breathing after five seconds";
        // The exercise's length is kept by the sleep timer service, which is therefore running
        // although nobody chose a sleep timer.
        EXPECT_TRUE(module.presenter->sleepTimerService()->state().isEnabled());
        // Runs a full length on top of the seconds already spent. With 30 remembered, one second
        // in openPlayer, five and thirty more make 36, which is past the end.
        time.run(std::chrono::seconds(static_cast<int>(remembered.value_or(120))));
        EXPECT_TRUE(module.presenter->sessionWasFinished()) << "ended with its length";
        module.screen->closePlayerAction();
        time.run(1s);
        module = {};
    }
}

// The first session's id is the one the fixture's audio item leaves on the listened list, so
// playing that item completes it. The second is not played by these tests; a test that wants the
// course completed puts its id on the list beforehand.
AppDomain::Card twoSessionCourse() {
    AppDomain::Card course;
    course.documentId = "course-1";
    course.title = "Foundations of Stillness";
    std::vector<AppDomain::CourseItem> sessions;
    for (const char* id : {"long-Evening calm", "long-Morning light"}) {
        AppDomain::CourseSession session;
        session.itemLongId = id;
        sessions.push_back(AppDomain::CourseItem::session(std::move(session)));
    }
    course.content = AppDomain::Content::course(std::move(sessions));
    return course;
}

TEST_F(PlayerScreenFixture, TheDueMilestoneShowsOnceASecondAfterTheConclusion) {
    using MilestoneKind = MilestonePopupType::Kind;
    struct Case {
        const char* name;
        MeditationKind kind;
        std::optional<std::int64_t> fetched;
        std::int64_t onDevice;
        std::optional<MilestoneKind> expected;
    };
    // The count is the fetched one plus the one on the device plus the session just played: 5 + 4
    // + 1 = 10 and 49 + 0 + 1 = 50 are due, 0 + 10 + 1 = 11 has passed its mark. Music starts from
    // nine and would make ten as well, yet it offers no milestone.
    const Case cases[] = {
        {"the tenth session", MeditationKind::regular(), 5, 4, MilestoneKind::tenSessions},
        {"the fiftieth session", MeditationKind::tutorial(), 49, 0, MilestoneKind::fiftySessions},
        {"the eleventh session", MeditationKind::regular(), std::nullopt, 10, std::nullopt},
        {"music", MeditationKind::music(), std::nullopt, 9, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        milestones.clear();
        fetchedSessions = c.fetched;
        // Written anew for each case, because the session played in the case before has changed
        // the stored count.
        settings->set(foundation::PropertyList(c.onDevice), UserSettingsKey::temporarySessionsCount);
        openPlayer(playertest::audioItem(c.kind));
        auto& source = readyStream(120);
        source.position = 120;
        source.end();
        // 900 milliseconds and then 300 more put the expected moment, one second after the end,
        // between two checks: nothing at 0.9 seconds, the popup by 1.2.
        time.run(900ms);
        EXPECT_TRUE(milestones.empty()) << "not before a second has passed";
        time.run(300ms);
        // An assertion and not an expectation, because the lines below read the first element,
        // which doesn't exist if the list is empty.
        ASSERT_EQ(milestones.size(), c.expected ? 1u : 0u);
        if (c.expected) {
            EXPECT_EQ(milestones.front().kind(), *c.expected);
            ASSERT_NE(milestones.front().item(), nullptr);
            EXPECT_EQ(milestones.front().item()->title, "Evening calm");
        }
        time.run(5s);
        EXPECT_EQ(milestones.size(), c.expected ? 1u : 0u) << "shown once";
        module.screen->closePlayerAction();
        time.run(1s);
        module = {};
        time.runUntilIdle();
    }
}

// Here the stream does not end; the timer does it. The device count starts at nine and nothing was
// fetched, so the ten is reached only if the session ended by the timer is taken as completed.
TEST_F(PlayerScreenFixture, ASessionTheSleepTimerEndsCountsForItsMilestone) {
    settings->set(foundation::PropertyList(std::int64_t(9)), UserSettingsKey::temporarySessionsCount);
    openPlayer(playertest::audioItem(MeditationKind::sleepStory()));
    readyStream(1200);
    time.run(1s);
    module.presenter->sleepTimerService()->start(5, TimerDurationSlot::action, TimerStart::now);
    time.run(8s);
    ASSERT_EQ(milestones.size(), 1u) << "the open, completed record is the tenth session";
    EXPECT_EQ(milestones.front().kind(), MilestonePopupType::Kind::tenSessions);
}

// Shows which milestone wins. The first end is the ninth session and completes the course, so the
// course is offered. The second is the tenth session and the course is no longer new, so the count
// is offered. The third is the eleventh and offers nothing.
TEST_F(PlayerScreenFixture, ACourseIsCelebratedOnceThenItsRepeatsFollowTheCount) {
    auto entry = playertest::audioItem(MeditationKind::regular());
    entry.setCard = twoSessionCourse();
    // The other session of the course is already listened, so the one about to be played is all
    // that is missing.
    settings->set(foundation::PropertyList(foundation::PropertyList::Array{
                      foundation::PropertyList(std::string("long-Morning light"))}),
                  UserSettingsKey::temporaryListenedSessionsLongIDs);
    settings->set(foundation::PropertyList(std::int64_t(8)), UserSettingsKey::temporarySessionsCount);
    openPlayer(entry);
    EXPECT_FALSE(module.presenter->isSetFinishedAtStart());
    // Repeating one item keeps the player open after each end. Without it the first end would
    // finish the session, and there would be no later rounds to count.
    player->setRepeatMode(RepeatMode::repeatOne);
    // Each end starts the item again: its milestone is looked for as the next round begins.
    auto end = [&] {
        // Called for each round, so the stream the player uses at that moment is the one made
        // ready and ended.
        auto& source = readyStream(120);
        source.position = 120;
        source.end();
        time.run(1s);
    };
    end();
    ASSERT_EQ(milestones.size(), 1u);
    EXPECT_EQ(milestones.back().kind(), MilestonePopupType::Kind::completedCourse);
    ASSERT_NE(milestones.back().course(), nullptr);
    EXPECT_EQ(milestones.back().course()->documentId, "course-1");
    end();
    ASSERT_EQ(milestones.size(), 2u) << "the course once; the tenth session next";
    EXPECT_EQ(milestones.back().kind(), MilestonePopupType::Kind::tenSessions);
    end();
    EXPECT_EQ(milestones.size(), 2u);
    EXPECT_FALSE(module.presenter->sessionWasFinished());
}

// The answer is replaced before opening, because the presenter compares the end with what it found
// at the start. A course that was already complete is not an achievement of this session, and a
// first session reaches no count milestone either.
TEST_F(PlayerScreenFixture, ACourseCompleteAtOpeningIsNotCelebratedAgain) {
    auto entry = playertest::audioItem(MeditationKind::regular());
    entry.setCard = twoSessionCourse();
    setFinished = [](const AppDomain::Card&) { return true; };
    openPlayer(entry);
    EXPECT_TRUE(module.presenter->isSetFinishedAtStart());
    auto& source = readyStream(120);
    source.end();
    time.run(2s);
    EXPECT_TRUE(milestones.empty());
}

// Looks a row up by kind, so that tests don't depend on its position. A missing row marks the test
// as failed but does not stop it: the caller goes on with index 0, so later failures may only be a
// consequence of this one.
std::size_t indexOf(const PlayerViewController& screen, Kind kind) {
    const auto& items = screen.settingsItems();
    for (std::size_t index = 0; index < items.size(); ++index)
        if (items[index].kind == kind) return index;
    ADD_FAILURE() << "no such row";
    return 0;
}

// Chooses the sheet's normal action at `item`, as a lift of the finger on it does.
void choose(const PlayerViewController& screen, int item) {
    // Goes to the sheet's presenter and skips the touch itself. The assertion leaves only this
    // helper, not the test that called it, so a test continues after a missing sheet.
    auto sheet = screen.presentedActionSheet();
    ASSERT_NE(sheet, nullptr) << "no sheet on screen";
    sheet->presenter()->didSelectAction(foundation::IndexPath(item, 0));
}

// Walks the sleep timer through its two sheets: the start sheet while it is off and the stop sheet
// while it runs. The same row opens both, so the state of the timer decides which one appears.
TEST_F(PlayerScreenFixture, TheSleepTimerSheetStartsOneMinuteWhenNoneWasChosenBefore) {
    openPlayer(playertest::audioItem(MeditationKind::sleepStory()));
    readyStream(1200);
    module.presenter->settingsItemTapped(indexOf(*module.screen, Kind::sleepTimer));
    time.run(1s);
    auto start = module.screen->timerStartSheet();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->selectedDuration(), 60);
    EXPECT_EQ(start->headerModel.title, "Sleep timer");
    start->start();  // "Start timer" without touching the wheel
    time.run(1s);
    EXPECT_FALSE(module.screen->presentsSheet()) << "starting closes the sheet";
    // Drops the test's own reference, so that the check further down, that the screen no longer
    // has a start sheet, isn't defeated by the test keeping the sheet alive.
    start.reset();
    const auto& row = module.screen->settingsItems()[indexOf(*module.screen, Kind::sleepTimer)];
    ASSERT_TRUE(row.sleepTimerModel()->state.isEnabled());
    // Some clock time has passed since the start, so the remaining time is checked within a
    // margin: between 57.5 and 60.5 seconds of the 60.
    EXPECT_NEAR(*row.sleepTimerModel()->state.remaining, 59, 1.5);
    EXPECT_EQ(settings->lastActionDuration(), 60);
    // The running timer's button grows into a pill that holds the icon and the remaining time.
    window->layoutIfNeeded();
    auto button = module.screen->settingsItemView(Kind::sleepTimer);
    // The first check rounds the fitting width up, so the icon and time are not cut by a fraction
    // of a point. The second tells a pill from a round button, whose width and height would be
    // equal.
    EXPECT_GE(button->frame().width(), std::ceil(button->systemLayoutSizeFitting({0, 0}).width));
    EXPECT_GT(button->frame().width(), button->frame().height());
    // While it runs the row opens the stop sheet, whose one button stops it.
    module.presenter->settingsItemTapped(indexOf(*module.screen, Kind::sleepTimer));
    time.run(1s);
    EXPECT_EQ(module.screen->timerStartSheet(), nullptr) << "a closed sheet is gone";
    auto stop = module.screen->timerStopSheet();
    ASSERT_NE(stop, nullptr);
    ASSERT_TRUE(module.screen->presentsSheet());
    stop->mainModel.stopSelected();
    time.run(1s);
    EXPECT_FALSE(module.screen->presentsSheet());
    // Longer than the whole minute that was started. Had the stop only closed the sheet, the timer
    // would run out in this span and finish the session.
    time.run(61s);
    EXPECT_FALSE(module.presenter->sessionWasFinished());
    EXPECT_FALSE(module.screen->settingsItems()[indexOf(*module.screen, Kind::sleepTimer)]
                     .sleepTimerModel()
                     ->state.isEnabled());
}

// The counterpart of starting the timer: choosing values on the wheel is only a preparation, and
// leaving the sheet by a tap outside discards them.
TEST_F(PlayerScreenFixture, TurningTheWheelAndTappingOutsideStartsNothing) {
    settings->set(foundation::PropertyList(45.0 * 60), UserSettingsKey::lastActionDuration);
    openPlayer(playertest::audioItem(MeditationKind::sleepStory()));
    readyStream(1200);
    module.presenter->settingsItemTapped(indexOf(*module.screen, Kind::sleepTimer));
    time.run(1s);
    auto start = module.screen->timerStartSheet();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->mainModel.initialValue, 45 * 60) << "the last duration is offered again";
    start->setSelectedDuration(600);
    start->setSelectedDuration(1200);
    // The first pair of brackets fetches the stored callback, the second runs it.
    start->onTapOutside()();
    time.run(1s);
    EXPECT_FALSE(module.screen->presentsSheet());
    EXPECT_FALSE(module.presenter->sleepTimerService()->state().isEnabled());
}

// Two audios of one item that differ in length make the duration row appear in front of the
// background sounds, which is why the tap below goes to index 0.
TEST_F(PlayerScreenFixture, TheDurationSheetSwitchesToTheChosenLength) {
    auto entry = playertest::item(MeditationKind::regular(),
                                  {playertest::audio("https://media.zova.test/short.mp3", 5),
                                   playertest::audio("https://media.zova.test/long.mp3", 10)});
    openPlayer(entry);
    readyStream(300);
    ASSERT_EQ(rowKinds(), (std::vector<Kind>{Kind::duration, Kind::backgroundSounds}));
    // The test doesn't assume which length the player starts with. It remembers the current one
    // and picks the other: row 1 if it started with 5, otherwise row 0.
    const auto before = player->currentMeditationAudio()->length;
    module.presenter->settingsItemTapped(0);
    time.run(1s);
    choose(*module.screen, before == 5 ? 1 : 0);
    time.run(1s);
    EXPECT_NE(player->currentMeditationAudio()->length, before);
    // The player does not reuse the first stream at another address; a second one was asked for,
    // so two are recorded.
    EXPECT_EQ(sources->streams.size(), 2u) << "the new length plays from its own stream";
}

// The sounds of a shipped sound set of at least three.
std::vector<PlayerItem> shippedSoundSet() {
    // Reads the cards shipped with the app, not made-up ones. If they can't be loaded or no set is
    // long enough the result is empty, and the caller has to check the size before indexing into
    // it.
    const auto cards = StrapiBundle().load<std::vector<AppDomain::Card>>("cards", Language::english);
    if (!cards) return {};
    for (const auto& card : *cards) {
        if (!card.content || card.content->kind() != AppDomain::Content::Kind::soundSet) continue;
        auto items = AppDomain::playerItems(card);
        if (items.size() >= 3) return items;
    }
    return {};
}

// Goes through the same playlist three times under different repeat modes. Each part continues
// from the sound the previous one stopped at, so the parts can't be reordered on their own.
TEST_F(PlayerScreenFixture, NextAndPreviousFollowTheRepeatModesThroughASet) {
    const auto set = shippedSoundSet();
    ASSERT_GE(set.size(), 3u) << "the shipped catalogue has a sound set of three";
    // A soundscape of the set plays the whole set (cards give their sounds the music kind, which
    // plays alone; the soundscape kind comes from elsewhere than a card).
    auto first = set[0];
    first.kind = MeditationKind::soundscape();
    openPlayer(first);
    readyStream(300);
    ASSERT_EQ(player->meditations().size(), set.size()) << "the whole set is the playlist";
    const std::size_t last = set.size() - 1;
    auto& control = *module.screen->controlViewController();
    // Takes the button's handler as a member pointer, so next and previous share the waiting and
    // the stream handling.
    auto tap = [&](void (PlayerControlViewController::*button)()) {
        (control.*button)();
        time.run(1s);
        // A stream of length 0 is a new one that has not reported its length yet. At the end of
        // the list without repeat, next creates no new sound, and the stream that is already there
        // must not be made ready a second time.
        if (auto stream = sources->lastStream(); stream && stream->length == 0) readyStream(300);
    };
    // Reaches a mode through the row as a user would. The modes form a cycle of three, so at most
    // two taps are needed; if a tap stopped changing the mode, the loop would not end.
    auto setRepeat = [&](RepeatMode mode) {
        while (player->repeatMode() != mode) {
            module.presenter->settingsItemTapped(indexOf(*module.screen, Kind::repeat));
            time.runUntilIdle();
        }
    };
    // The player's index and the title on screen are compared together, so a skip that reaches
    // only one of the two is noticed.
    auto shows = [&](std::size_t index) {
        EXPECT_EQ(player->currentIndex(), index);
        EXPECT_EQ(module.screen->titleLabel()->attributedText().string(), set[index].title);
    };

    // Without repeat the set plays through and stops at its last sound.
    setRepeat(RepeatMode::none);
    // With a set of three, next goes to 1 and then 2. One more next stays at 2, and previous then
    // gives 1, where the next part begins.
    for (std::size_t index = 1; index <= last; ++index) {
        tap(&PlayerControlViewController::nextButtonTap);
        shows(index);
    }
    tap(&PlayerControlViewController::nextButtonTap);
    shows(last);
    tap(&PlayerControlViewController::previousButtonTap);
    shows(last - 1);

    // Repeating the set, the last sound goes on to the first and back.
    setRepeat(RepeatMode::repeatAlbum);
    tap(&PlayerControlViewController::nextButtonTap);
    shows(last);
    tap(&PlayerControlViewController::nextButtonTap);
    shows(0);
    tap(&PlayerControlViewController::previousButtonTap);
    shows(last);

    // Repeating one sound, a skip means the set again: the mode and its button follow.
    setRepeat(RepeatMode::repeatOne);
    // The step goes from the last sound to the first, which only repeating the album allows. The
    // mode is therefore changed by the skip itself, without a tap on the repeat row.
    tap(&PlayerControlViewController::nextButtonTap);
    shows(0);
    EXPECT_EQ(player->repeatMode(), RepeatMode::repeatAlbum);
    EXPECT_EQ(module.screen->settingsItems()[indexOf(*module.screen, Kind::repeat)].repeatModel()->state,
              RepeatMode::repeatAlbum);
}

// The description is built from the narrator's name, so the page's text shows whose page it is and
// can't match by chance.
PlayerAudio narrated(const std::string& id, const std::string& name, const std::string& address) {
    auto version = playertest::audio(address);
    AppDomain::Person narrator;
    narrator.documentId = id;
    narrator.name = name;
    narrator.description = name + " reads slowly and warmly.";
    version.mentor = narrator;
    return version;
}

TEST_F(PlayerScreenFixture, TheActiveNarratorsPortraitOpensTheirPageWhichFollowsAndCloses) {
    openPlayer(playertest::item(MeditationKind::regular(),
                                {narrated("anna", "Anna", "https://media.zova.test/anna.mp3"),
                                 narrated("ben", "Ben", "https://media.zova.test/ben.mp3")}));
    readyStream(300);
    // A copy, because the test later changes the player's current audio and still needs the
    // narrator it started with.
    const auto current = *player->currentMeditationAudio();
    const auto narrators = DictorsItemsDataSourceFactory::dictors(module.presenter->initialMeditation());
    // Finds the position of the playing narrator, since the tap event carries an index into this
    // list. The search has no bound of its own: it relies on the current narrator being one of the
    // item's narrators.
    std::size_t active = 0;
    while (narrators[active].documentId != current.mentor->documentId) ++active;

    // The portrait tapped belongs to the narrator who is already playing. Such a tap opens the
    // page about them.
    module.presenter->dictorsEvent(DictorsItemsDataSourceFactory::DictorChosenType::tap(active));
    time.run(1s);
    ASSERT_TRUE(module.screen->showsDictorInfo());
    auto page = module.screen->dictorInfoViewController();
    // Reads the label at each call and does not store the text, because the same page is expected
    // to change its contents.
    const auto title = [&] { return page->dictorInfoView()->titleLabel()->attributedText().string(); };
    EXPECT_EQ(title(), current.mentor->name);
    EXPECT_EQ(page->dictorInfoView()->descriptionLabel()->attributedText().string(),
              current.mentor->name + " reads slowly and warmly.");
    EXPECT_TRUE(module.presenter->isFirstActionMade());

    // Another narrator chosen while the page is up: it shows that one.
    const auto& other =
        module.presenter->initialMeditation().audios[current.mentor->documentId == "anna" ? 1 : 0];
    // No tap and no new page: the audio is switched through the presenter, and the page that is
    // already open has to follow it.
    module.presenter->chooseDictorAudio(other);
    time.run(1s);
    EXPECT_EQ(title(), other.mentor->name);

    page->closeButtonAction();
    time.run(1s);
    EXPECT_FALSE(module.screen->showsDictorInfo());
    EXPECT_EQ(module.navigationController->presentedViewController(), nullptr);
}

// Looks only at the window's direct subviews, because the explainer lies over the whole window and
// not inside the player's screen. Null means that none is showing.
std::shared_ptr<TutorialView> tutorialIn(const ui::UIWindow& window) {
    for (const auto& view : window.subviews())
        if (auto tutorial = std::dynamic_pointer_cast<TutorialView>(view)) return tutorial;
    return nullptr;
}

// The explainer holds the story back through the player's showingTutorial flag, which has to fall
// when it closes; otherwise the player would go on waiting. The memory that it was shown lies in
// the settings, so the second player of this test starts without it.
TEST_F(PlayerScreenFixture, TheFirstBedtimeStoryWaitsForItsExplainer) {
    openPlayer(playertest::audioItem(MeditationKind::sleepStory()));
    auto tutorial = tutorialIn(*window);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(player->showingTutorial().value());
    tutorial->close();
    time.run(1s);
    EXPECT_EQ(tutorialIn(*window), nullptr);
    EXPECT_FALSE(player->showingTutorial().value());
    EXPECT_TRUE(settings->tutorialSleepWasShown());

    // Seen once: the next bedtime story starts without it.
    module.screen->closePlayerAction();
    time.run(1s);
    module = {};
    openPlayer(playertest::audioItem(MeditationKind::sleepStory()));
    EXPECT_EQ(tutorialIn(*window), nullptr);
}

TEST_F(PlayerScreenFixture, OtherKindsShowNoExplainer) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    EXPECT_EQ(tutorialIn(*window), nullptr);
}

// A seek for each movement would make the stream jump about under the finger, so the position may
// change only when the finger lifts.
TEST_F(PlayerScreenFixture, DraggingTheThumbSeeksOnceAtLiftOff) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    auto& source = readyStream(600);
    time.run(2s);
    source.position = 60;
    source.progress();
    time.runUntilIdle();
    window->layoutIfNeeded();
    auto& bar = *controls().progressView();
    // The touch driver works in window coordinates, while the thumb's centre is given in the
    // bar's, so it is converted. This is done again for the second drag, as the thumb has moved by
    // then.
    const auto thumb = bar.convert(bar.positionView()->center(), window.get());
    const auto width = bar.bounds().width();
    ui::TouchDriver touches(window);
    const auto finger = touches.down(thumb);
    // Half of the bar's width stands for half of the 600 seconds. Starting from 60, the lift seeks
    // to 60 + 300 = 360; the two seconds of tolerance allow for the rounding of points to time.
    touches.move(finger, {thumb.x + width / 4, thumb.y});
    touches.move(finger, {thumb.x + width / 2, thumb.y});
    time.runUntilIdle();
    EXPECT_DOUBLE_EQ(source.position, 60) << "no seek while the finger moves";
    touches.up(finger, {thumb.x + width / 2, thumb.y});
    time.runUntilIdle();
    EXPECT_NEAR(source.position, 60 + 300, 2);

    // Beyond the end the thumb pins there and the seek goes to the full length.
    const auto again = bar.convert(bar.positionView()->center(), window.get());
    // Two bar widths to the right would mean 1200 seconds more. The result has to be held at 600,
    // the end of the stream.
    touches.drag(again, {again.x + width * 2, again.y}, 0.3, 6);
    time.run(1s);
    EXPECT_NEAR(source.position, 600, 1);
}

// The bar is one track: white up to what is loaded (never less than what was played), white
// at 30 % beyond; the thumb alone marks the position.
TEST_F(PlayerScreenFixture, TheBarIsWhiteToTheLoadedEndAndDimBeyond) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    auto& source = readyStream(600);
    // Loaded to 0.5 and played to 120 / 600 = 0.2, so the bar has three zones to sample: played,
    // loaded but not played, and not loaded.
    source.loaded(0.5);
    source.position = 120;
    source.progress();
    time.runUntilIdle();
    window->layoutIfNeeded();
    auto& bar = *controls().progressView();
    // The bar alone, drawn where it stands in its superview's layer.
    const auto frame = bar.frame();
    // The bar is drawn at its offset in the superview, so the bitmap reaches to its far corner and
    // not just to its size. The extra pixel keeps that edge inside, and a scale of 1 makes points
    // and pixels the same.
    auto context = ui::CGContext::bitmap(static_cast<std::size_t>(frame.maxX()) + 1,
                                         static_cast<std::size_t>(frame.maxY()) + 1, 1);
    bar.layer()->render(*context);
    const auto image = context->makeImage();
    // Samples one pixel on the bar's middle line at a share of its width. The first two samples,
    // 0.08 and 0.4, stand on either side of the thumb at 0.2, so the track is measured and not the
    // thumb.
    const auto alphaAt = [&](double share) {
        return image
            ->pixel(static_cast<std::size_t>(frame.minX() + share * frame.width()),
                    static_cast<std::size_t>(frame.midY()))
            .alpha;
    };
    EXPECT_NEAR(alphaAt(0.08), 1, 0.02) << "played";
    EXPECT_NEAR(alphaAt(0.4), 1, 0.02) << "loaded, not played yet";
    EXPECT_NEAR(alphaAt(0.8), 0.3, 0.03) << "not loaded";

    // Playing past the loaded end pulls the white along.
    source.position = 420;
    // 420 of 600 is 0.7, beyond the loaded 0.5. The white part takes the larger of the two, so the
    // played part is not shown as dim.
    source.progress();
    time.runUntilIdle();
    EXPECT_NEAR(bar.progressView()->progress(), 0.7, 0.001);
}

// Waits (on the real loop, the downloader answers from its own executor) until `done`.
bool settleUntil(const std::function<bool()>& done) {
    // The manual clock can't move the downloader's own executor, so this waits in real time, for
    // ten seconds at most. Callers assert the result to stop at a timeout instead of going on with
    // an old status.
    return foundation::RunLoop::main().runUntil(done, std::chrono::seconds(10));
}

// Follows one kept file through the whole button: shown as downloaded, kept while the question is
// open, removed once confirmed, and not fetched again while the user is anonymous.
TEST_F(PlayerScreenFixture, TheDownloadButtonShowsForAudioAndAsksBeforeRemoving) {
    MediaDownloader::Dependencies given;
    given.baseDirectory = foundation::FileManager::dataRoot() / "Media";
    downloader = MediaDownloader::make(std::move(given));
    const std::string address = "https://media.zova.test/kept.mp3";
    // The file is written under the name the downloader derives from the address, so it finds a
    // finished download without any network access.
    std::ofstream(downloader->baseDirectory() / MediaFileName::of(*foundation::URL::make(address))) << "kept";

    // Timer-only kinds have nothing to keep.
    openPlayer(playertest::item(MeditationKind::timed(600)));
    EXPECT_EQ(module.screen->downloadBarItem(), nullptr);
    module.screen->closePlayerAction();
    time.run(1s);
    module = {};

    openPlayer(playertest::audioItem(MeditationKind::regular(), address));
    auto item = module.screen->downloadBarItem();
    ASSERT_NE(item, nullptr);
    const auto& right = module.screen->navigationItem().rightBarButtonItems();
    EXPECT_NE(std::find(right.begin(), right.end(), item), right.end());
    auto viewModel = module.presenter->mediaDownloadViewModel();
    // The status is found out asynchronously, so the symbol is compared only after the view model
    // reports the file as downloaded.
    ASSERT_TRUE(settleUntil(
        [&] { return viewModel->currentStatus.get().kind() == DownloadStatus::Kind::downloaded; }));
    EXPECT_STREQ(module.screen->downloadIconView()->symbolName(), MediaDownloadView::kDownloadedSymbol);

    // A kept download is removed only after the question is answered.
    module.screen->downloadIconTap();
    time.run(1s);
    auto question = std::dynamic_pointer_cast<ui::UIAlertController>(
        module.navigationController->presentedViewController());
    ASSERT_NE(question, nullptr);
    ASSERT_EQ(question->actions().size(), 2u);
    EXPECT_EQ(question->actions()[1]->style(), ui::UIAlertActionStyle::cancel);
    // With the question on screen but not answered, the file still has to be there: the tap alone
    // removes nothing.
    EXPECT_TRUE(downloader->localFileURL(*foundation::URL::make(address)));
    // The first action is the removal, the second cancels. The file and the status are then
    // awaited one after the other, because they change separately.
    question->actions()[0]->perform();
    ASSERT_TRUE(settleUntil([&] { return !downloader->localFileURL(*foundation::URL::make(address)); }));
    ASSERT_TRUE(settleUntil(
        [&] { return viewModel->currentStatus.get().kind() == DownloadStatus::Kind::notDownloaded; }));

    // Not kept, anonymous: the sign-in comes first and nothing starts without it.
    anonymous = true;
    // Clears whatever is still presented over the screen, so that the next tap meets the player
    // itself and not the earlier question.
    module.screen->dismiss(false);
    time.run(1s);
    module.screen->downloadIconTap();
    time.runUntilIdle();
    EXPECT_EQ(signIns.size(), 1u);
    EXPECT_EQ(viewModel->currentStatus.get().kind(), DownloadStatus::Kind::notDownloaded);
    module.screen->closePlayerAction();
    time.run(1s);
    module = {};
    time.runUntilIdle();
    downloader.reset();
}

// The commands go straight to the player and no button is tapped, so the icon can change only by
// the controls following the player's state.
TEST_F(PlayerScreenFixture, LockScreenCommandsShowOnTheControls) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    readyStream(600);
    time.run(2s);
    EXPECT_STREQ(controls().playButtonImageName(), "icon_pause");
    player->pause(true);  // the lock screen's pause
    time.runUntilIdle();
    EXPECT_STREQ(controls().playButtonImageName(), "icon_play");
    player->play(true);
    time.runUntilIdle();
    EXPECT_STREQ(controls().playButtonImageName(), "icon_pause");
}

// The tip is remembered in the settings and not in the hint service: the second player gets a new
// service over the same settings and still shows none.
TEST_F(PlayerScreenFixture, TheBackgroundSoundTipShowsOnceUntilTheFirstAction) {
    withHints = true;
    openPlayer(playertest::item(MeditationKind::timed(600)));
    time.run(2s);
    EXPECT_TRUE(module.screen->showsPopView());
    EXPECT_EQ(module.presenter->hintType(), HintType::tapToChangeBackgroundSound);
    // A timer session has a single row, so index 7 meets no row and opens nothing. It still counts
    // as the first action, which is enough to remove the tip.
    module.presenter->settingsItemTapped(7);  // any tap takes the tip away
    time.runUntilIdle();
    EXPECT_FALSE(module.screen->showsPopView());
    EXPECT_EQ(module.presenter->hintType(), std::nullopt);
    EXPECT_EQ(hintEvents.size(), 1u) << "shown, and not followed by that tap";

    module.screen->closePlayerAction();
    time.run(1s);
    module = {};
    openPlayer(playertest::item(MeditationKind::timed(600)));
    time.run(3s);
    EXPECT_FALSE(module.screen->showsPopView()) << "each tip once per installation";
}

// Differs from the test before in where the tap lands. On the button the tip points at, it counts
// as following the tip, so a second event is recorded after the first, and the tap still does its
// usual work.
TEST_F(PlayerScreenFixture, TappingTheButtonTheTipPointsAtFollowsIt) {
    withHints = true;
    settings->defaults()->removeObject(UserSettingsKey::tapToChangeBackgroundSoundShown);
    openPlayer(playertest::item(MeditationKind::timed(600)));
    time.run(2s);
    ASSERT_TRUE(module.screen->showsPopView());
    module.presenter->settingsItemTapped(indexOf(*module.screen, Kind::backgroundSounds));
    time.run(1s);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"hint_shown", "tapToChangeBackgroundSound"}, {"hint_action", "tapToChangeBackgroundSound"}};
    EXPECT_EQ(hintEvents, expected);
    EXPECT_FALSE(module.screen->showsPopView());
    EXPECT_TRUE(module.screen->presentsSheet()) << "and the sounds open";
}

// The background-sound sheet over the player, with what the headless output plays.
struct BackgroundSoundFixture : PlayerScreenFixture {
    // Audio capture is a setting of the shared engine and would outlast this test, so the
    // destructor turns it off again. It does so only after the clock has drained the sound work
    // still waiting.
    BackgroundSoundFixture() { media::AudioEngine::shared().setCapturesOutput(true); }
    ~BackgroundSoundFixture() override {
        time.runUntilIdle();
        media::AudioEngine::shared().setCapturesOutput(false);
    }
    // The level of what plays over `duration` (the session's fake stream is silent).
    double heard(foundation::Duration duration) {
        // Takes and throws away what was captured before, so that only the given span is measured
        // and not the sounds from earlier steps.
        media::AudioEngine::shared().takeCapturedOutput();
        time.run(duration);
        return mediatest::rms(media::AudioEngine::shared().takeCapturedOutput());
    }
    // Taps the row and returns the model of the sheet it opened.
    std::shared_ptr<MelodySheetViewModel> openSheet() {
        // Follows the sheet from the presented navigation stack through its first page to the
        // view's model. Null comes back if any part is missing or of another type, so callers
        // assert the result. The sheet itself stays open.
        module.presenter->settingsItemTapped(indexOf(*module.screen, Kind::backgroundSounds));
        time.run(1s);
        auto navigation = std::dynamic_pointer_cast<NavigationController>(
            module.screen->sheetPresenter()->presentedViewController());
        if (!navigation || navigation->viewControllers().empty()) return nullptr;
        auto sheet = std::dynamic_pointer_cast<MaterialPageHostingController<MelodySheetView>>(
            navigation->viewControllers()[0]);
        if (!sheet) return nullptr;
        const auto* content = sheet->hostingViewController->rootViewAs<MelodySheetView>();
        return content ? content->viewModel : nullptr;
    }
    // Whether the background-sound row shows the asset `name` (compared by its pixels).
    bool rowShows(const char* name) {
        // The row holds an image and not its name, so both pictures are encoded and compared. A
        // row without an image, or a name without an asset, counts as not showing it.
        const auto& image =
            module.screen->settingsItems()[indexOf(*module.screen, Kind::backgroundSounds)].model.image;
        const auto asset = ui::UIImage::named(name);
        if (!image || !asset) return false;
        const auto shown = image->pngData();
        return shown && shown == asset->pngData();
    }
};

// Takes one choice through its whole life: silence, a chosen sound, a changed volume, a second
// session that picks both up from the settings, and off again. The steps build on each other's
// stored values.
TEST_F(BackgroundSoundFixture, TheSheetsChoicePlaysUnderTheSessionAndPersists) {
    // Off has to be stored explicitly. With no stored value the first melody would play, and the
    // silence expected below would not be there.
    settings->set(foundation::PropertyList("disabled"), UserSettingsKey::savedMelodyURLPath);
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    readyStream(1200);
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    // One detent of 432 points above the bottom safe area.
    const auto card = module.screen->sheetPresenter()
                          ->presentedViewController()
                          ->sheetPresentationController()
                          ->cardView()
                          ->frame();
    // The card's top edge is measured from the bottom of the window: the height less the safe area
    // less the 432 points of the sheet.
    EXPECT_DOUBLE_EQ(card.origin.y, window->bounds().height() - window->safeAreaInsets().bottom - 432);
    EXPECT_EQ(sheet->selectedMelody()->urlTitle, "") << "off is chosen";
    EXPECT_TRUE(sheet->sliderDisabled());
    EXPECT_EQ(heard(1s), 0.0);

    const auto rain = *AudioMelodyManager::melody("rain");
    sheet->setSelectedMelody(rain);
    time.run(1s);
    ASSERT_TRUE(player->currentMelodyFile());
    EXPECT_EQ(player->currentMelodyFile()->urlTitle, "rain");
    EXPECT_EQ(settings->savedMelodyURLPath(), "rain");
    EXPECT_TRUE(rowShows("icon_rain")) << "the row shows the sound";
    // The level at the starting volume is kept as a baseline. Later levels are compared with it
    // and not with fixed numbers, so the test does not depend on how loud the recording is.
    const double quiet = heard(2s);
    EXPECT_GT(quiet, 0.001) << "the sound plays under the session";

    // The volume follows the slider and is remembered.
    sheet->setSoundVolume(0.6f);
    // The slider reports movement and the end of movement separately. Both are sent before the
    // player's volume and the stored one are read.
    sheet->finishVolumeChange();
    EXPECT_FLOAT_EQ(player->melodyPlayer()->volume(), 0.6f);
    EXPECT_EQ(settings->melodyVolume(), 0.6f);
    EXPECT_GT(heard(2s), quiet * 2.5) << "four times the volume";

    // The next session plays the same sound at the same volume; its sheet starts there.
    sheet->onTapOutside()();
    time.run(1s);
    EXPECT_FALSE(module.screen->presentsSheet());
    // Lets go of the old sheet's model before the player closes, so the variable can only refer to
    // the next session's sheet afterwards.
    sheet.reset();
    module.screen->closePlayerAction();
    time.run(1s);
    module = {};
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    readyStream(1200);
    ASSERT_TRUE(player->currentMelodyFile());
    EXPECT_EQ(player->currentMelodyFile()->urlTitle, "rain");
    EXPECT_FLOAT_EQ(player->melodyVolume(), 0.6f);
    EXPECT_TRUE(rowShows("icon_rain")) << "the row shows the remembered sound from the start";
    EXPECT_GT(heard(2s), quiet * 2.5);
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->selectedMelody()->urlTitle, "rain");
    EXPECT_FLOAT_EQ(sheet->soundVolume(), 0.6f);
    EXPECT_FALSE(sheet->sliderDisabled());

    // Off stops it, and is remembered too.
    sheet->setSelectedMelody(MelodySheetViewModel::offRow());
    time.run(500ms);
    EXPECT_FALSE(player->currentMelodyFile());
    EXPECT_FALSE(player->melodyPlayer()) << "a narrated session keeps no silent loop";
    EXPECT_EQ(settings->savedMelodyURLPath(), "disabled");
    EXPECT_TRUE(rowShows("melody_disabled"));
    EXPECT_EQ(heard(1s), 0.0);
}

// Nothing stored differs from sound off: the first melody of the list plays, and the row's picture
// has to agree with what is heard.
TEST_F(BackgroundSoundFixture, WithNoSoundRememberedTheFirstPlaysAndTheRowShowsIt) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    readyStream(1200);
    ASSERT_TRUE(player->currentMelodyFile());
    EXPECT_EQ(player->currentMelodyFile()->urlTitle, AudioMelodyManager::allMelodies().front().urlTitle);
    EXPECT_TRUE(rowShows("icon_fields")) << "not the sound-off picture while a sound plays";
}

// Two values that must not be mixed up: the volume remembered for the slider (0.8) and the one the
// silent loop runs at (0). Opening the sheet reads the first and must not apply it to the loop
// while the sound is off.
TEST_F(BackgroundSoundFixture, OpeningTheSheetOfATimerSessionWithTheSoundOffKeepsItsLoopSilent) {
    settings->set(foundation::PropertyList("disabled"), UserSettingsKey::savedMelodyURLPath);
    settings->set(foundation::PropertyList(0.8), UserSettingsKey::melodyVolume);
    // The item has no audio of its own, so there is no session stream here and the melody player
    // is the only thing running.
    openPlayer(playertest::item(MeditationKind::timed(600)));
    time.run(2s);
    ASSERT_TRUE(player->melodyPlayer()) << "a timer keeps a silent loop running";
    EXPECT_EQ(heard(1s), 0.0);
    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_FLOAT_EQ(sheet->soundVolume(), 0.8f) << "the slider shows the remembered volume";
    EXPECT_EQ(heard(2s), 0.0) << "off stays off";
    EXPECT_FLOAT_EQ(player->melodyPlayer()->volume(), 0.0f);
    // Choosing a sound plays it at the remembered volume.
    sheet->setSelectedMelody(*AudioMelodyManager::melody("ocean"));
    time.run(1s);
    EXPECT_FLOAT_EQ(player->melodyPlayer()->volume(), 0.8f);
    EXPECT_GT(heard(2s), 0.001);
}

// A quote service whose fetches wait until the test answers them.
struct HeldQuoteService final : IInstaService {
    // The picture remembered from earlier, as the test sets it. When present, the player is
    // expected not to fetch.
    std::optional<foundation::URL> stored;
    std::vector<Completion> fetches;
    std::optional<foundation::URL> cachedPostURL() const override { return stored; }
    // Only stores the completion, so the number of entries is the number of fetches asked for, and
    // a test decides when each ends, with what, and whether the player is still alive then.
    void fetchPost(Completion completion) override { fetches.push_back(std::move(completion)); }
};

struct QuotePrefetchFixture : PlayerScreenFixture {
    std::shared_ptr<HeldQuoteService> quotes = std::make_shared<HeldQuoteService>();
    int servicesMade = 0;
    QuotePrefetchFixture() {
        // Assigned in the constructor, ahead of any openPlayer, because the factory is copied when
        // a player opens. Each call hands out the same service, so requests from several players
        // collect in one place.
        makeInstaService = [this] {
            ++servicesMade;
            return quotes;
        };
    }
    // Closes through the screen, waits for the dismissal, then releases the module and drains the
    // clock. After this the player can be expected to be gone, which the release tests check.
    void closePlayer() {
        module.screen->closePlayerAction();
        time.run(1s);
        module = {};
        time.runUntilIdle();
    }
};

TEST_F(QuotePrefetchFixture, TheReadyPlayerFetchesTheQuoteOnceUnlessOneIsRemembered) {
    const auto remembered = foundation::URL::make("https://quotes.zova.test/today.png");
    const struct {
        const char* name;
        MeditationKind kind;
        std::optional<foundation::URL> stored;
        std::size_t fetches;
    } cases[] = {
        {"session, nothing remembered", MeditationKind::regular(), std::nullopt, 1},
        {"sleep story, nothing remembered", MeditationKind::sleepStory(), std::nullopt, 1},
        {"sound, nothing remembered", MeditationKind::soundscape(), std::nullopt, 1},
        {"session, a picture remembered", MeditationKind::regular(), remembered, 0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // The service outlives the players of this loop, so its stored picture, its fetches and
        // the counter are set anew before each case.
        quotes->stored = entry.stored;
        quotes->fetches.clear();
        servicesMade = 0;
        openPlayer(playertest::audioItem(entry.kind));
        // The screen has already appeared once in openPlayer. Appearing again must neither fetch a
        // second time nor make another service.
        module.presenter->viewWillAppear();
        time.run(1s);
        EXPECT_EQ(quotes->fetches.size(), entry.fetches);
        EXPECT_EQ(servicesMade, 1) << "one service for the player's life";
        closePlayer();
    }
}

TEST_F(QuotePrefetchFixture, AFailedFetchReportsNothingAndLeavesThePlayerAsItWas) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    ASSERT_EQ(quotes->fetches.size(), 1u);
    // The rows, title and bar buttons are noted while the fetch is still pending, so the
    // comparison afterwards shows what the failure itself changed: nothing.
    const auto rows = rowKinds();
    const auto title = module.screen->titleLabel()->attributedText().string();
    const auto barButtons = module.screen->navigationItem().rightBarButtonItems().size();

    // The completion takes either a post or an error, and here it is handed the service's own
    // failure. The second on the clock gives an alert or a retry the time to show up.
    quotes->fetches.front()(std::unexpected(InstaService::failure()));
    time.run(1s);
    EXPECT_EQ(module.screen->presentedViewController(), nullptr) << "no alert";
    EXPECT_EQ(host->presentedViewController(), module.navigationController);
    EXPECT_EQ(rowKinds(), rows);
    EXPECT_EQ(module.screen->titleLabel()->attributedText().string(), title);
    EXPECT_EQ(module.screen->navigationItem().rightBarButtonItems().size(), barButtons);
    EXPECT_EQ(quotes->fetches.size(), 1u) << "a failure is not retried";
}

TEST_F(QuotePrefetchFixture, APlayerReleasedBeforeTheFetchEndsIsNotCalledBack) {
    openPlayer(playertest::audioItem(MeditationKind::regular()));
    ASSERT_EQ(quotes->fetches.size(), 1u);
    // A weak reference, so that the test does not keep the presenter alive itself.
    std::weak_ptr<PlayerPresenter> presenter = module.presenter;
    closePlayer();
    // The fetch is still held by the service at this point. The presenter is gone all the same, so
    // the waiting completion does not own it.
    ASSERT_TRUE(presenter.expired());
    // Whatever the fetch ends with reaches no one.
    quotes->fetches.front()(InstaPost{*foundation::URL::make("https://quotes.zova.test/today.png"), ""});
    quotes->fetches.front()(std::unexpected(InstaService::failure()));
    time.runUntilIdle();
}

TEST_F(QuotePrefetchFixture, APlayerReleasedBeforeItsTurnOfTheMainQueueStartsNoFetch) {
    // Uses make and not open, so nothing is presented and the clock does not run. The loaded view
    // has queued its work, but that work has not had its turn when the module is released.
    auto made = PlayerAssembly::make({.item = playertest::audioItem(MeditationKind::regular()),
                                      .from = MetricsFrom::home,
                                      .parent = host,
                                      .delegate = {}},
                                     playerDependencies());
    (void)made.screen->view();
    std::weak_ptr<PlayerPresenter> presenter = made.presenter;
    made = {};
    // Only now does the queued work run, with its presenter already gone. It has to end quietly
    // without asking for a quote.
    time.runUntilIdle();
    EXPECT_TRUE(presenter.expired());
    EXPECT_TRUE(quotes->fetches.empty());
}

AppDomain::Card cardWithId(const std::string& documentId) {
    AppDomain::Card card;
    card.documentId = documentId;
    card.title = documentId;
    return card;
}

// The order is part of the expectation: the set's card comes first, then the item's own. A missing
// card is skipped and does not stop the other from being marked.
TEST_F(PlayerScreenFixture, TheOpenedItemsSetCardThenItsOwnCardAreMarkedSeen) {
    std::vector<std::string> marked;
    // Set before the first opening, because openPlayer copies the function. It writes to the local
    // list by reference, which each case clears.
    markSeen = [&marked](const AppDomain::Card& card) { marked.push_back(card.documentId); };
    const struct {
        const char* name;
        std::optional<AppDomain::Card> setCard;
        std::optional<AppDomain::Card> singleCard;
        std::vector<std::string> marked;
    } cases[] = {
        {"set and own card", cardWithId("set-1"), cardWithId("single-1"), {"set-1", "single-1"}},
        {"only a set card", cardWithId("set-1"), std::nullopt, {"set-1"}},
        {"only its own card", std::nullopt, cardWithId("single-1"), {"single-1"}},
        {"no card", std::nullopt, std::nullopt, {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        marked.clear();
        auto item = playertest::audioItem(MeditationKind::regular());
        item.setCard = entry.setCard;
        item.singleCard = entry.singleCard;
        openPlayer(item);
        EXPECT_EQ(marked, entry.marked);
        // Only the ready screen marks: showing it again or a new audio in place marks nothing more.
        module.presenter->viewWillAppear();
        // Together with the appearance before it, this repeats events that occur during one
        // player's life. The list is compared again as a whole, so a repeated mark would show as
        // an extra entry.
        module.presenter->updateForCurrentItem();
        time.run(1s);
        EXPECT_EQ(marked, entry.marked);
        module.screen->closePlayerAction();
        time.run(1s);
        module = {};
        time.runUntilIdle();
    }
}

// Uses the real store in place of a recorder. Two cards are new and one is played, so the count of
// unseen cards goes from 2 to 1 and the other card keeps its mark.
TEST_F(PlayerScreenFixture, PlayingANewCardEndsItsNewMarkForGood) {
    auto store = std::make_shared<NewContentStore>(settings);
    store->setNewMaterialDocumentIds({"single-new", "other-new"});
    ASSERT_EQ(store->noveltyType("single-new"), NewContentType::newForUser);
    ASSERT_EQ(store->numberOfNotSeenNewCards().value(), 2);
    // The store is captured by value, so the function shares ownership of it and stays valid for
    // as long as the fixture or a player holds a copy.
    markSeen = [store](const AppDomain::Card& card) { store->markSeen(card); };

    auto item = playertest::audioItem(MeditationKind::regular());
    item.singleCard = cardWithId("single-new");
    openPlayer(item);
    EXPECT_NE(store->noveltyType("single-new"), NewContentType::newForUser);
    EXPECT_EQ(store->noveltyType("other-new"), NewContentType::newForUser);
    EXPECT_EQ(store->numberOfNotSeenNewCards().value(), 1);

    // The next launch's store reads the same settings: the card stays seen.
    NewContentStore relaunched(settings);
    // The same two ids are announced as new again. The one already seen has to be left out on the
    // strength of the settings alone, since this store has not seen it played.
    relaunched.setNewMaterialDocumentIds({"single-new", "other-new"});
    EXPECT_NE(relaunched.noveltyType("single-new"), NewContentType::newForUser);
    EXPECT_EQ(relaunched.numberOfNotSeenNewCards().value(), 1);
}

}  // namespace
}  // namespace zova
