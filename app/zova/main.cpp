// The Zova app. It parses its command line, prepares the data root and hands over to the
// application's main loop: a phone-sized window, or with --headless no window and an exit once
// the launch has settled. --screenshot writes the screen as a PNG and exits.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "AllocatorSettings.hpp"
#include "CommandLine.hpp"
#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Locator/Locator.hpp"
#include "LaunchDelegate.hpp"
#include "ListeningHistory.hpp"
#include "NotificationAgentMode.hpp"
#include "PlayShippedSession.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "cloud/Messaging.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/URL.hpp"
#include "intents/AppIntentCenter.hpp"
#include "media/AudioEngine.hpp"
#include "ui/UIApplicationMain.hpp"

// A refusal of the command line once the app's answers are registered: the message is out, and
// the process ends without tearing down services whose worker threads were started for a launch
// that never ran (their static teardown could race those threads).
[[noreturn]] static void refuseArguments() {
    std::fflush(nullptr);
    std::_Exit(2);
}

// The app's last words when its window's display went away: one entry in the debug log, kept
// before the process ends (the log is written on its own queue, which this waits for).
static void logLostDisplay() {
    const auto logs = zova::Locator::shared().resolve<zova::IDebugLogsService>();
    logs->log("The window's display went away, so the app saved its data and quit.",
              zova::DebugLogKind::failure);
    (void)logs->logs();
}

int main(int argc, char** argv) {
    zova::app::useAppAllocatorSettings();
    const auto parsed = zova::app::parseCommandLine(argc, argv);
    if (!parsed) return 2;
    const auto& options = *parsed;
    if (options.help) {
        zova::app::printHelp(stdout);
        return 0;
    }
    // What the app keeps is the user's alone: its files are made 0600 and its folders 0700.
    ::umask(077);
    if (!options.home.empty()) ::setenv("ZOVA_HOME", options.home.c_str(), 1);
    // Every answer the locator gives is registered before anything asks for one.
    zova::registerAppAnswers(
        zova::Locator::shared(),
        {.traces = options.verbose ? zova::TraceEcho::standardError : zova::TraceEcho::quiet});
    // The sound device's own messages are traces too: quiet unless --verbose.
    media::AudioEngine::setDeviceMessageSink(
        [logs = zova::Locator::shared().resolve<zova::IDebugLogsService>()](std::string_view line) {
            logs->trace(line);
        });
    // A data root that cannot keep anything would lose every setting and download unseen.
    const auto dataRoot = foundation::FileManager::dataRoot();
    if (auto why = zova::app::unusableDataRoot(dataRoot)) {
        std::fprintf(stderr, "zova: the data root %s cannot be used: %s\n", dataRoot.c_str(), why->c_str());
        return 1;
    }

    // A push payload goes into the app's push inbox, where the running app (or the next launch)
    // picks it up; this process does nothing else.
    if (!options.push.empty()) {
        auto queued = cloud::Messaging::enqueue(options.push);
        if (!queued) {
            std::fprintf(stderr, "zova: the push payload was not accepted: %s\n",
                         queued.error().localizedDescription.c_str());
            return 1;
        }
        return 0;
    }

    if (options.notificationAgent) {
        std::optional<double> seconds;
        if (!options.seconds.empty() && !(seconds = zova::app::parseSeconds(options.seconds))) {
            std::fprintf(stderr, "zova: --seconds wants a finite number above zero\n");
            refuseArguments();
        }
        return zova::app::runNotificationAgent(argv[0], seconds);
    }

    if (options.headless)
        media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);

    if (options.listeningHistory) return zova::printListeningHistory();

    if (!options.play.empty()) {
        if (!zova::ensureSignedIn()) return 1;
        double seconds = 3600;
        if (!options.seconds.empty()) {
            const auto given = zova::app::parseSeconds(options.seconds);
            if (!given) {
                std::fprintf(stderr, "zova: --seconds wants a finite number above zero\n");
                refuseArguments();
            }
            seconds = *given;
        }
        std::optional<std::filesystem::path> wav;
        if (!options.render.empty()) wav = options.render;
        const int played = zova::playShippedSession(options.play, wav, seconds);
        zova::sendPendingWrites();
        return played;
    }

    ui::UIApplicationHostOptions host;
    host.headless = options.headless;
    if (!options.size.empty()) {
        host.size = zova::app::parseSize(options.size);
        if (!host.size) {
            std::fprintf(stderr, "zova: --size wants WIDTHxHEIGHT in points, such as 390x844\n");
            refuseArguments();
        }
    }
    if (!options.screenshot.empty()) host.screenshot = options.screenshot;
    host.displayLost = logLostDisplay;
    host.quitAfterFirstContentFrame = options.firstFrame;
    // One app per data root: a second launch hands its link to the running one.
    std::error_code ignored;
    host.instanceKey = std::filesystem::weakly_canonical(dataRoot, ignored).string();
    // The app offers its intents to the system; one named on the command line runs once the
    // launch has run (or in the instance already running).
    auto& intentCenter = intents::AppIntentCenter::shared();
    zova::registerAppIntents(intentCenter);
    if (!options.intent.empty()) {
        if (!intentCenter.contains(options.intent)) {
            std::fprintf(
                stderr, "zova: --intent wants one of the app's intents, not \"%s\":", options.intent.c_str());
            for (const auto& name : intentCenter.identifiers()) std::fprintf(stderr, " %s", name.c_str());
            std::fprintf(stderr, "\n");
            refuseArguments();
        }
        if (!options.openURL.empty()) {
            std::fprintf(stderr, "zova: --intent and --open cannot be given together\n");
            refuseArguments();
        }
        host.intent = options.intent;
    }
    host.runIntent = [](const std::string& name) {
        if (auto done = intents::AppIntentCenter::shared().perform(name); !done)
            std::fprintf(stderr, "zova: %s\n", done.error().localizedDescription.c_str());
    };
    if (!options.openURL.empty()) {
        if (zova::app::hasMalformedPercentEncoding(options.openURL)) {
            std::fprintf(stderr,
                         "zova: --open's link has a '%%' that two hexadecimal digits do not follow\n");
            refuseArguments();
        }
        host.openURL = foundation::URL::make(options.openURL);
        if (!host.openURL || host.openURL->scheme().empty()) {
            std::fprintf(stderr, "zova: --open wants an absolute URL\n");
            refuseArguments();
        }
    }
    return ui::UIApplicationMain(
        argc, argv, [inWindow = !options.headless] { return zova::makeLaunchDelegate(inWindow); }, host);
}
