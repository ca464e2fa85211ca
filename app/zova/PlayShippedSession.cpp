#include "PlayShippedSession.hpp"

#include <cstdio>
#include <string>
#include <vector>

#include "Core/Locator/Locator.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "foundation/BackgroundActivity.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"
#include "media/WavWriter.hpp"

namespace zova {
namespace {

// At most this long (real time) for background work to finish at the end of a session.
constexpr auto kBackgroundDrainLimit = std::chrono::seconds(5);

struct ConsoleListener final : MeditationPlayableDelegate {
    bool finished = false;
    bool failed = false;
    void playingStateChanged(MeditationPlayablePlayingState, const MeditationPlayableStatus&) override {}
    void playableStatusChanged(const MeditationPlayableStatus& status) override {
        if (status.statusCase() != MeditationPlayableStatus::Case::error) return;
        failed = true;
        std::fprintf(stderr, "zova: the session failed: %s\n",
                     status.failure() ? status.failure()->localizedDescription.c_str() : "");
    }
    void downloadProgressChanged(double) override {}
    void playingProgressChanged(double, double, double) override {}
    void audioSourceBuilt(double, double) override {}
    void repeatModeChanged(RepeatMode) override {}
    void sessionFinished() override { finished = true; }
};

std::optional<PlayerItem> findShippedItem(std::string_view id) {
    const auto cards = StrapiBundle().load<std::vector<AppDomain::Card>>("cards", Language::english);
    if (!cards) return std::nullopt;
    for (const auto& card : *cards) {
        const bool matches =
            card.documentId == id || card.title == id || (card.itemLongId && *card.itemLongId == id);
        if (!matches) continue;
        if (auto item = PlayerItem::fromSingleCard(card)) return item;
    }
    return std::nullopt;
}

// The WAV file of a render, opened before anything plays so that a path that cannot be written
// fails at once; nullopt (after saying why) when it cannot be used.
std::optional<media::WavWriter> openRender(const std::filesystem::path& path, double seconds) {
    const media::WavWriter::Format format;  // the mixer's output: 48 kHz stereo floats
    if (seconds * format.sampleRate > double(media::WavWriter::maxFrames(format))) {
        std::fprintf(stderr, "zova: %.0f s do not fit in one WAV file; ask for at most %.0f s\n", seconds,
                     double(media::WavWriter::maxFrames(format)) / format.sampleRate);
        return std::nullopt;
    }
    auto writer = media::WavWriter::create(path, format);
    if (!writer) {
        std::fprintf(stderr, "zova: the mix cannot be rendered: %s\n",
                     writer.error().localizedDescription.c_str());
        return std::nullopt;
    }
    return std::move(*writer);
}

}  // namespace

int playShippedSession(std::string_view id, std::optional<std::filesystem::path> wavFile, double seconds) {
    foundation::RunLoop::bindMainThread();
    auto item = findShippedItem(id);
    if (!item) {
        std::fprintf(stderr, "zova: no shipped session, story, sound or breathing card is called %.*s\n",
                     static_cast<int>(id.size()), id.data());
        return 1;
    }
    std::optional<media::WavWriter> render;
    if (wavFile) {
        render = openRender(*wavFile, seconds);
        if (!render) return 1;
    }
    std::shared_ptr<foundation::ManualClock> manual;
    if (wavFile) {
        manual = foundation::ManualClock::install();
        media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);
        media::AudioEngine::shared().setCapturesOutput(true);
    }
    auto dependencies = *Locator::shared().resolve<MeditationPlayer::Dependencies>();
    // Shipped media are app resources: no attestation token is needed to read them.
    DefaultAudioSourceFactory::Dependencies sources;
    sources.tokenSource = [](AudioStreamingPlayer::TokenCompletion completion) { completion(std::nullopt); };
    sources.breathing = Locator::shared().resolve<IBreathingPlayerFactory>();
    sources.debugLogs = Locator::shared().resolve<IDebugLogsService>();
    dependencies.sources = DefaultAudioSourceFactory::make(std::move(sources));
    std::fprintf(stderr, "zova: playing %s\n", item->title.c_str());
    auto listener = std::make_shared<ConsoleListener>();
    auto player =
        MeditationPlayer::make({*item}, 0, {.isDaily = false, .melodyManager = true}, listener, dependencies);
    player->showingTutorial().send(false);
    player->start();
    auto& loop = foundation::RunLoop::main();
    loop.runUntilIdle();
    player->play(false);  // timer and breathing sessions wait to be asked; streams start when ready

    // Each step's mix goes straight to the file: a long render holds no more than one step.
    std::expected<void, foundation::Error> written;
    const auto step = std::chrono::milliseconds(250);
    for (double played = 0; played < seconds && !listener->finished && !listener->failed && written;
         played += 0.25) {
        loop.runFor(step);
        if (render) written = render->append(media::AudioEngine::shared().takeCapturedOutput());
    }
    // As closing the player screen does: the stretch so far goes into the listening record,
    // which the player hands over as it goes.
    if (!listener->finished) player->pause(false);
    player->close();
    player.reset();
    loop.runUntilIdle();
    // What the session's end set off on worker queues (the listening record, the health-store
    // save and their debug-log lines) finishes before the process-wide objects it uses go.
    foundation::BackgroundActivity::waitUntilQuiet(kBackgroundDrainLimit);
    if (render) {
        foundation::Clock::setShared(nullptr);
        if (written) written = render->finish();
        if (!written) {
            std::fprintf(stderr, "zova: the mix could not be written: %s\n",
                         written.error().localizedDescription.c_str());
            return 1;
        }
        std::fprintf(stderr, "zova: wrote %.2f s of the mix to %s\n",
                     double(render->frames()) / render->format().sampleRate, wavFile->c_str());
    }
    return listener->failed ? 1 : 0;
}

}  // namespace zova
