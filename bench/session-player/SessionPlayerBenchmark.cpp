#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "CompositionRoot/AppAnswers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/ContentItems/PlayerItem.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/HealthKitService/IHealthKitService.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "Services/MeditationPlayer/IAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "foundation/Clock.hpp"
#include "foundation/RunLoop.hpp"

namespace {

using namespace zova;

// A source that is always ready at a fixed position.
struct StillSource final : AudioPlayable {
    float volume() const override { return 1; }
    void setVolume(float) override {}
    // Position and length agree with the 120.0 / 900 that BM_ProgressReport sends, so the player
    // sees one consistent position however it asks.
    double currentTime() const override { return 120; }
    double duration() const override { return 900; }
    float rate() const override { return 1; }
    std::optional<float> playerRate() const override { return 1.0f; }
    void play() override {}
    void pause() override {}
    void stop() override {}
    void seekBy(double) override {}
    void goTo(double) override {}
};

// Hands out one and the same source for streams and timers. A benchmark can therefore pass
// `source` to the player as the sender of a report and it is the very object the player was given.
struct StillSources final : IAudioSourceFactory {
    std::shared_ptr<StillSource> source = std::make_shared<StillSource>();
    std::shared_ptr<AudioPlayable> makeStream(const foundation::URL&, bool,
                                              std::weak_ptr<AudioPlayableDelegate> delegate) override {
        source->setDelegate(std::move(delegate));
        return source;
    }
    std::shared_ptr<AudioPlayable> makeTimer(double, std::optional<double>,
                                             std::weak_ptr<AudioPlayableDelegate>) override {
        return source;
    }
    std::shared_ptr<AudioPlayable> makeBreathing(std::weak_ptr<AudioPlayableDelegate>) override {
        return nullptr;
    }
};

// Drops the record and never calls the completions, so nothing may wait for an answer from this
// store.
struct NoRecords final : IListenedActivityStore {
    void save(const ListenedActivityModel&, SaveCompletion) override {}
    void latestRecords(RecordsCompletion) const override {}
};

struct NoHealth final : IHealthKitService {
    // Refuses at once, within the call, so no permission request stays open.
    void requestAuthorization(std::function<void(bool)> completion) override { completion(false); }
    void saveMindfulSession(MindfulSessionSample, Completion) override {}
};

std::shared_ptr<MeditationPlayer> makePlayer(const std::shared_ptr<StillSources>& sources) {
    auto settings = std::make_shared<UserSettings>();
    MeditationPlayer::Dependencies parts;
    // The player and its listened-activity service share this one settings object, so both see the
    // same values.
    parts.settings = settings;
    parts.listenedActivity =
        std::make_shared<ListenedActivityService>(settings, std::make_shared<NoRecords>());
    parts.healthKit = std::make_shared<NoHealth>();
    parts.sources = sources;
    PlayerItem item;
    item.title = "The Lighthouse Keeper";
    item.subtitle = "Maren";
    item.kind = MeditationKind::sleepStory();
    PlayerAudio audio;
    audio.length = 15;
    // The address is never loaded, because StillSources ignores the URL it is given.
    audio.audio = AppDomain::Media{1, "a", "https://media.zova.test/story.mp3"};
    item.audios = {audio};
    auto player = MeditationPlayer::make({item}, 0, {}, {}, parts);
    player->showingTutorial().send(false);
    // Drains what the set-up queued, so that it does not run during the measured loop.
    foundation::RunLoop::main().runUntilIdle();
    return player;
}

void BM_ProgressReport(benchmark::State& state) {
    auto sources = std::make_shared<StillSources>();
    auto player = makePlayer(sources);
    // Calls the delegate method that a source would call, always with the same position, so only
    // the player's handling of a report is timed.
    for (auto _ : state) player->audioPlayableDidProgress(*sources->source, 120.0 / 900);
    player->close();
    player->setClosed(true);
}
BENCHMARK(BM_ProgressReport);

void BM_PlayPause(benchmark::State& state) {
    auto sources = std::make_shared<StillSources>();
    auto player = makePlayer(sources);
    // The main loop does not turn between the calls, so the time is that of play and pause
    // themselves. Whatever they queue there waits for the drain after the player is closed.
    for (auto _ : state) {
        player->play(false);
        player->pause(false);
    }
    player->close();
    player->setClosed(true);
    foundation::RunLoop::main().runUntilIdle();
}
BENCHMARK(BM_PlayPause);

}  // namespace

int main(int argc, char** argv) {
    // Settings of the run go to a scratch data root, never the user's.
    const auto home = std::filesystem::temp_directory_path() / "zova-session-player-bench";
    std::filesystem::create_directories(home);
    ::setenv("ZOVA_HOME", home.c_str(), 1);
    // The thread is bound and the answers are registered after ZOVA_HOME is set, so that services
    // which read the data root find the scratch one.
    foundation::RunLoop::bindMainThread();
    registerAppAnswers(Locator::shared());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The debug log writes on its own queue: let it finish before the process ends.
    Locator::shared().resolve<IDebugLogsService>()->logs();
    std::error_code ignored;
    // The error code form does not throw for a file system error, so a folder that cannot be
    // removed does not fail a finished run.
    std::filesystem::remove_all(home, ignored);
    return 0;
}
