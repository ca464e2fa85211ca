#include "PlayShippedSession.hpp"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Core/Locator/Locator.hpp"
#include "Services/ContentAPI/Client/StrapiBundle.hpp"
#include "Services/ContentAPI/Domain/Card.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/MeditationPlayer/DefaultAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/PlayerContract/DebugPrint.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"
#include "media/AudioEngine.hpp"

namespace zova {
namespace {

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

void writeFloatWav(const std::filesystem::path& path, const std::vector<float>& stereo) {
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(stereo.size() * sizeof(float));
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(3);  // IEEE float
    put16(2);
    put32(48000);
    put32(48000 * 8);
    put16(8);
    put16(32);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(stereo.data()), bytes);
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
    std::shared_ptr<foundation::ManualClock> manual;
    if (wavFile) {
        manual = foundation::ManualClock::install();
        media::AudioEngine::shared().setPreferredOutput(media::AudioEngine::OutputKind::headless);
        media::AudioEngine::shared().setCapturesOutput(true);
    }
    setDebugPrintSink([](std::string_view) {});  // the per-second progress lines are for debugging
    auto collaborators = MeditationPlayer::Collaborators::standard();
    // Shipped media are app resources: no attestation token is needed to read them.
    DefaultAudioSourceFactory::Parts parts;
    parts.tokenSource = [](AudioStreamingPlayer::TokenCompletion completion) { completion(std::nullopt); };
    parts.breathing = Locator::shared().resolve<IBreathingPlayerFactory>();
    collaborators.sources = std::make_shared<DefaultAudioSourceFactory>(std::move(parts));
    std::fprintf(stderr, "zova: playing %s\n", item->title.c_str());
    auto listener = std::make_shared<ConsoleListener>();
    auto player = MeditationPlayer::make({*item}, 0, false, true, listener, collaborators);
    player->showingTutorial().send(false);
    player->start();
    auto& loop = foundation::RunLoop::main();
    loop.runUntilIdle();
    player->play(false);  // timer and breathing sessions wait to be asked; streams start when ready

    std::vector<float> mix;
    const auto step = std::chrono::milliseconds(250);
    for (double played = 0; played < seconds && !listener->finished && !listener->failed; played += 0.25) {
        loop.runFor(step);
        if (wavFile) {
            auto chunk = media::AudioEngine::shared().takeCapturedOutput();
            mix.insert(mix.end(), chunk.begin(), chunk.end());
        }
    }
    player->close();
    player.reset();
    loop.runUntilIdle();
    if (wavFile) {
        writeFloatWav(*wavFile, mix);
        std::fprintf(stderr, "zova: wrote %.2f s of the mix to %s\n", double(mix.size()) / 2 / 48000,
                     wavFile->c_str());
        foundation::Clock::setShared(nullptr);
    }
    return listener->failed ? 1 : 0;
}

}  // namespace zova
