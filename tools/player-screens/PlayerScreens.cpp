// zova-player-screens CARD [--out DIR] [--seconds N] [--render FILE.wav] [--language RAW]: opens the player
// for the shipped card CARD (its id or English title; shown as RAW ships it) in a headless window
// under the manual clock and writes
// DIR/player-playing.png, player-paused.png, player-timer-sheet.png, player-timer-stop-sheet.png
// player-sounds-sheet.png, player-narrator-page.png, player-share-sheet.png and, after the
// session is ended, player-overview.png and player-overview-end.png (the session overview over
// the player, at its top and scrolled to its last card);
// --render also writes the first N seconds of the mix (default 20) as a WAV file.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CompositionRoot/AppAnswers.hpp"
#include "CompositionRoot/PlayerMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/AppConfiguration.hpp"
#include "Core/Settings/Language.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/1.Onboarding/Tutorial/TutorialView.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Screen/MeditationOverviewViewController.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentAPI/Domain/Person.hpp"
#include "Services/ContentStore/ContentStore.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "Services/MeditationStorage/SharedListsProvisioning.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Functions.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"
#include "media/WavWriter.hpp"
#include "screentools/ScreenTools.hpp"
#include "ui/HeadlessHost.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindow.hpp"
#include "ui/UIWindowScene.hpp"

namespace {

using namespace std::chrono_literals;

// The shipped card named `id` (its document id, or its English title), as `language` ships it.
std::optional<zova::PlayerItem> shippedItem(std::string_view id, zova::Language language) {
    // Narrators are looked up in the content store's people.
    if (auto people = zova::StrapiBundle().load<std::vector<zova::AppDomain::Person>>("people", language))
        zova::Locator::shared().resolve<zova::ContentStore>()->setPeople(*people);
    const auto english =
        zova::StrapiBundle().load<std::vector<zova::AppDomain::Card>>("cards", zova::Language::english);
    const auto cards = zova::StrapiBundle().load<std::vector<zova::AppDomain::Card>>("cards", language);
    if (!english || !cards) return std::nullopt;
    const auto named = std::ranges::find_if(*english, [&](const zova::AppDomain::Card& card) {
        return card.documentId == id || card.title == id;
    });
    if (named == english->end()) return std::nullopt;
    for (const auto& card : *cards) {
        if (card.documentId != named->documentId) continue;
        if (auto item = zova::PlayerItem::fromSingleCard(card)) return item;
    }
    return std::nullopt;
}

bool write(ui::HeadlessHost& host, const std::filesystem::path& path) {
    return zova::screentools::writeScreenshot(host, path, "zova-player-screens");
}

// The app's session dependencies, reading shipped media without an attestation token.
zova::PlayerAssembly::Dependencies moduleDependencies() {
    auto dependencies = zova::makePlayerDependencies();
    auto session = *zova::Locator::shared().resolve<zova::MeditationPlayer::Dependencies>();
    zova::DefaultAudioSourceFactory::Dependencies sources;
    sources.tokenSource = [](zova::AudioStreamingPlayer::TokenCompletion completion) {
        completion(std::nullopt);
    };
    sources.breathing = zova::Locator::shared().resolve<zova::IBreathingPlayerFactory>();
    sources.debugLogs = zova::Locator::shared().resolve<zova::IDebugLogsService>();
    session.sources = zova::DefaultAudioSourceFactory::make(std::move(sources));
    dependencies.presenter.makePlayer = [session](std::vector<zova::PlayerItem> items, std::size_t index,
                                                  zova::MeditationPlayer::Options options) {
        return zova::MeditationPlayer::make(std::move(items), index, options, {}, session);
    };
    return dependencies;
}

// Opens each sheet the setting buttons offer and writes it.
bool writeSheets(ui::HeadlessHost& host, const zova::PlayerAssembly::Module& module,
                 const std::filesystem::path& out) {
    auto& loop = foundation::RunLoop::main();
    const auto rows = module.screen->settingsItems();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        using Kind = zova::SettingsItemsDataSourceFactory::FeedItem::Kind;
        const char* name = rows[index].kind == Kind::sleepTimer         ? "player-timer-sheet.png"
                           : rows[index].kind == Kind::backgroundSounds ? "player-sounds-sheet.png"
                           : rows[index].kind == Kind::duration         ? "player-duration-sheet.png"
                                                                        : nullptr;
        if (!name) continue;
        module.presenter->settingsItemTapped(index);
        loop.runFor(1s);
        if (!write(host, out / name)) return false;
        ui::OverlayEntryPresenter::shared().dismiss("actionSheetView");
        if (module.navigationController->presentedViewController())
            module.navigationController->dismiss(false);
        loop.runFor(1s);
        // With a timer running the same button offers the stop sheet.
        if (rows[index].kind != Kind::sleepTimer) continue;
        module.presenter->settingsItemTapped(index);
        loop.runFor(1s);
        if (auto start = module.screen->timerStartSheet()) start->start();
        loop.runFor(1s);
        if (!write(host, out / "player-timer-running.png")) return false;
        module.presenter->settingsItemTapped(index);
        loop.runFor(1s);
        if (!write(host, out / "player-timer-stop-sheet.png")) return false;
        if (auto stop = module.screen->timerStopSheet()) stop->mainModel.stopSelected();
        loop.runFor(1s);
    }
    return true;
}

// The narrator's page, as a tap on the chosen narrator's portrait opens it (narrated sessions).
bool writeNarratorPage(ui::HeadlessHost& host, const zova::PlayerAssembly::Module& module,
                       const std::filesystem::path& out) {
    const auto audio = module.presenter->meditationPlayer()->currentMeditationAudio();
    if (!audio || !audio->mentor) return true;
    module.presenter->didTapActiveDictor(*audio);
    foundation::RunLoop::main().runFor(1s);
    if (!write(host, out / "player-narrator-page.png")) return false;
    module.screen->dictorInfoViewController()->closeButtonAction();
    foundation::RunLoop::main().runFor(1s);
    return true;
}

// The share sheet its share button opens.
bool writeShareSheet(ui::HeadlessHost& host, const zova::PlayerAssembly::Module& module,
                     const std::filesystem::path& out) {
    module.presenter->shareTapped();
    foundation::RunLoop::main().runFor(1s);
    if (!write(host, out / "player-share-sheet.png")) return false;
    module.navigationController->dismiss(false);
    foundation::RunLoop::main().runFor(1s);
    return true;
}

// A first bedtime story waits behind its explainer: written, then closed as its button does.
bool writeTutorial(ui::HeadlessHost& host, const ui::UIWindow& window, const std::filesystem::path& out) {
    for (const auto& view : window.subviews()) {
        auto tutorial = std::dynamic_pointer_cast<zova::TutorialView>(view);
        if (!tutorial) continue;
        if (!write(host, out / "player-tutorial.png")) return false;
        tutorial->close();
        foundation::RunLoop::main().runFor(1s);
    }
    return true;
}

// The file the mix is written to; none (after saying why) when it cannot be made.
std::optional<media::WavWriter> openWav(const std::string& path) {
    auto made = media::WavWriter::create(path, media::WavWriter::Format{});
    if (!made) {
        std::fprintf(stderr, "zova-player-screens: %s\n", made.error().localizedDescription.c_str());
        return std::nullopt;
    }
    return std::move(*made);
}

// The end of the session: the overview slides up over the player; written at its top and
// scrolled to its last card.
bool writeOverview(ui::HeadlessHost& host, const zova::PlayerAssembly::Module& module,
                   const std::filesystem::path& out) {
    module.presenter->finishSession();
    foundation::RunLoop::main().runFor(3s);
    if (!write(host, out / "player-overview.png")) return false;
    for (const auto& child : module.screen->children()) {
        auto overview = std::dynamic_pointer_cast<zova::MeditationOverviewViewController>(child);
        if (!overview) continue;
        const auto& stack = overview->stackViewController()->scrollStack();
        if (stack->rows().empty()) break;
        stack->scrollToRow(stack->rows().size() - 1, zova::ScrollStackScrollPosition::final, false);
        foundation::RunLoop::main().runFor(1s);
        return write(host, out / "player-overview-end.png");
    }
    return true;
}

struct Arguments {
    std::string card;
    std::filesystem::path out = ".";
    std::string render;
    double seconds = 20;
    zova::Language language = zova::Language::english;
};

std::optional<Arguments> parse(int argc, char** argv) {
    Arguments given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            given.out = argv[++i];
        else if (arg == "--render" && i + 1 < argc)
            given.render = argv[++i];
        else if (arg == "--seconds" && i + 1 < argc)
            given.seconds = std::max(1.0, std::atof(argv[++i]));
        else if (arg == "--language" && i + 1 < argc && zova::languageFromRawValue(argv[i + 1]))
            given.language = *zova::languageFromRawValue(argv[++i]);
        else if (arg.starts_with('-') || !given.card.empty())
            return std::nullopt;  // unknown, missing its value, --help, or a second card
        else
            given.card = argv[i];
    }
    if (given.card.empty()) return std::nullopt;
    return given;
}

// Plays the opened player for the seconds asked and writes every picture; false at the first
// that cannot be written.
bool writeScreens(ui::HeadlessHost& host, const ui::UIWindow& window,
                  const zova::PlayerAssembly::Module& module, const Arguments& arguments,
                  std::optional<media::WavWriter>& wav) {
    auto& loop = foundation::RunLoop::main();
    if (!writeTutorial(host, window, arguments.out)) return false;
    for (double played = 0; played < arguments.seconds; played += 0.25) {
        loop.runFor(250ms);
        if (wav) (void)wav->append(media::AudioEngine::shared().takeCapturedOutput());
    }
    if (!write(host, arguments.out / "player-playing.png")) return false;
    module.screen->controlViewController()->playButtonTap();
    loop.runFor(1s);
    if (!write(host, arguments.out / "player-paused.png")) return false;
    if (!writeSheets(host, module, arguments.out)) return false;
    if (!writeNarratorPage(host, module, arguments.out) || !writeShareSheet(host, module, arguments.out))
        return false;
    if (wav) (void)wav->finish();
    return writeOverview(host, module, arguments.out);
}

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = parse(argc, argv);
    if (!arguments) {
        std::fprintf(stderr,
                     "usage: zova-player-screens CARD [--out DIR] [--seconds N] [--render FILE.wav] "
                     "[--language RAW]\n");
        return 2;
    }
    foundation::RunLoop::bindMainThread();
    zova::AppConfiguration::setLanguage(arguments->language);
    zova::registerAppAnswers(zova::Locator::shared());
    auto item = shippedItem(arguments->card, arguments->language);
    if (!item) {
        std::fprintf(stderr, "zova-player-screens: no shipped card is called %s\n", arguments->card.c_str());
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(arguments->out, made);
    if (made) {
        std::fprintf(stderr, "zova-player-screens: cannot make %s: %s\n", arguments->out.c_str(),
                     made.message().c_str());
        return 1;
    }
    auto clock = foundation::ManualClock::install();
    media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);
    media::AudioEngine::shared().setCapturesOutput(true);
    std::optional<media::WavWriter> wav;
    if (!arguments->render.empty() && !(wav = openWav(arguments->render))) return 1;
    auto [app, host] = zova::screentools::startHeadlessApp();
    auto window = ui::UIWindow::make(ui::UIScreen::main()->bounds());
    auto root = zova::NavigationController::make(std::make_shared<ui::UIViewController>());
    app->windowScene()->setRootViewController(window, root);
    app->windowScene()->makeKeyAndVisible(window);
    // A new install's back end as at launch (the shipped shared lists, an anonymous user), so
    // the overview's quote of the day has the day's picture.
    zova::SharedListsProvisioning::provision(cloud::Functions::functions(), [](const std::string& why) {
        std::fprintf(stderr, "zova-player-screens: %s\n", why.c_str());
    });
    cloud::Auth::auth()->signInAnonymously([](auto) {});
    auto& loop = foundation::RunLoop::main();
    loop.runFor(500ms);
    auto module = zova::PlayerAssembly::open(
        {.item = *item, .from = zova::MetricsFrom::home, .parent = root, .delegate = {}},
        moduleDependencies());
    loop.runFor(1s);
    const bool written = writeScreens(*host, *window, module, *arguments, wav);
    // The screens go while the app's services are all alive, whether or not every picture was
    // written: tearing them down with the process's statics would reach services already gone.
    module.screen->closePlayerAction();
    loop.runFor(1s);
    module = {};
    loop.runUntilIdle();
    ui::UIApplication::setShared(nullptr);
    foundation::Clock::setShared(nullptr);
    return written ? 0 : 1;
}
