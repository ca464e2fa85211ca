/*
 * Stands in for what the session player depends on, so tests can drive it without audio streams,
 * network or stored activity. The fixture passes the fakes in through the dependencies, opens a
 * player and drains the main loop. The player then asks the fake factory for a source and hands
 * over its delegate, and the test uses that source to report readiness, progress or failure back.
 * What the player does in response ends up in the recording listener, the settings and the
 * in-memory activity store. Timers are the exception among the sources: the factory returns the
 * real timer player, run by manual time.
 */
#pragma once

// Fakes and a fixture for the session player: sources the test drives by hand, a listener that
// keeps what it was told, and items of each kind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../Core/Settings/FreshSettings.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/HealthKitService/IHealthKitService.hpp"
#include "Services/ListenedActivityService/IListenedActivityStore.hpp"
#include "Services/ListenedActivityService/ListenedActivityService.hpp"
#include "Services/MeditationPlayer/IAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/IDownloadedMediaLookup.hpp"
#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "Services/PlayerContract/AudioPlayableDelegate.hpp"
#include "Services/TimePlayer/AudioTimePlayer.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/ManualTime.hpp"

namespace zova::playertest {

// A source whose position, length and readiness the test sets.
struct FakeSource : AudioPlayable {
    foundation::URL url;
    bool offline = false;
    double position = 0;
    // Stays 0 until the test sets it, and an absolute seek lands on 0 until then.
    double length = 0;
    bool playing = false;
    bool stopped = false;
    int plays = 0;
    // Held apart from rate(), which follows the playing flag. It can be set to empty to imitate a
    // source that has no underlying player.
    std::optional<float> underlyingRate = 0.0f;
    float volume_ = 1;

    explicit FakeSource(foundation::URL address = *foundation::URL::make("about:blank"),
                        bool isOffline = false)
        : url(std::move(address)), offline(isOffline) {}
    float volume() const override { return volume_; }
    void setVolume(float volume) override { volume_ = volume; }
    double currentTime() const override { return position; }
    double duration() const override { return length; }
    float rate() const override { return playing ? 1.0f : 0.0f; }
    std::optional<float> playerRate() const override { return underlyingRate; }
    void play() override {
        playing = true;
        ++plays;
        underlyingRate = 1.0f;
    }
    void pause() override {
        playing = false;
        underlyingRate = 0.0f;
    }
    // Marks the source as stopped without telling the delegate. A natural end is reported by end()
    // instead.
    void stop() override {
        playing = false;
        stopped = true;
    }
    // Clamped at the start but not at the end, so a relative skip beyond the length has to be
    // refused by the player. From 5, a skip of -15 lands on 0.
    void seekBy(double seconds) override { position = std::max(0.0, position + seconds); }
    // Clamped at both ends. With a length of 100, a target of -20 lands on 0 and 70 stays 70.
    void goTo(double seconds) override { position = std::clamp(seconds, 0.0, length); }

    // Reports as a real source would.
    void becomeReady() {
        // The delegate is looked up at the moment of each report, and without one the report is
        // dropped.
        if (auto listener = delegate()) listener->audioPlayableIsReadyToPlay(*this, true);
    }
    void buffer() {
        if (auto listener = delegate()) listener->audioPlayableIsBuffering(*this, true);
    }
    void progress() {
        // A source with no length reports a fraction of 0 instead of dividing by zero. At position
        // 98 of 100 the fraction is 0.98.
        if (auto listener = delegate())
            listener->audioPlayableDidProgress(*this, length > 0 ? position / length : 0);
    }
    void loaded(double fraction) {
        if (auto listener = delegate()) listener->audioPlayableDownloadingProgress(*this, fraction);
    }
    void end() {
        if (auto listener = delegate()) listener->audioPlayableDidStopPlaying(*this);
    }
    void fail() {
        // Tests compare the code 7, so changing it here means changing them as well.
        if (auto listener = delegate())
            listener->audioPlayableDidFail(*this, foundation::Error{"Test", 7, "gone", {}});
    }
};

struct FakeSources : IAudioSourceFactory {
    // Holds shared ownership of each stream in the order built, so a test can still inspect one
    // after the player has moved on to another.
    std::vector<std::shared_ptr<FakeSource>> streams;
    std::vector<std::shared_ptr<FakeSource>> breathing;
    int bells = 0;
    // Set to false to imitate a factory that has no breathing source. The player then receives
    // null.
    bool offersBreathing = true;

    std::shared_ptr<AudioPlayable> makeStream(const foundation::URL& url, bool offline,
                                              std::weak_ptr<AudioPlayableDelegate> delegate) override {
        auto source = std::make_shared<FakeSource>(url, offline);
        // Attached before the source is handed out, so a report made right after creation already
        // has a receiver.
        source->setDelegate(std::move(delegate));
        streams.push_back(source);
        return source;
    }
    std::shared_ptr<AudioPlayable> makeTimer(double length, std::optional<double> interval,
                                             std::weak_ptr<AudioPlayableDelegate> delegate) override {
        // The length and interval logic is the real one, and just the bell is replaced by a
        // counter. The callback keeps a plain pointer to this factory, so the factory must outlive
        // the timer.
        return AudioTimePlayer::make(length, interval, std::move(delegate), [this] { ++bells; });
    }
    std::shared_ptr<AudioPlayable> makeBreathing(std::weak_ptr<AudioPlayableDelegate> delegate) override {
        if (!offersBreathing) return nullptr;
        auto source = std::make_shared<FakeSource>();
        source->length = 12;
        // Passed as a copy, since the delegate is needed again for the report below.
        source->setDelegate(delegate);
        breathing.push_back(source);
        // Readiness is reported before the function returns, so the player hears of it while it
        // does not yet hold the source pointer.
        if (auto listener = delegate.lock()) listener->audioPlayableIsReadyToPlay(*source, true);
        return source;
    }
    // Returns null before the first stream is built.
    std::shared_ptr<FakeSource> lastStream() const { return streams.empty() ? nullptr : streams.back(); }
};

struct MapDownloads : IDownloadedMediaLookup {
    std::map<std::string, foundation::URL> files;
    // Matches the complete address as text, so the key a test inserts must equal the item's URL
    // exactly.
    std::optional<foundation::URL> localFileURL(const foundation::URL& remote) const override {
        auto found = files.find(remote.absoluteString());
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
};

struct MemoryListenedActivityStore final : IListenedActivityStore {
    std::vector<ListenedActivityModel> saved;
    // Stores and confirms within the call, so no loop run is needed before reading the saved
    // records.
    void save(const ListenedActivityModel& record, SaveCompletion completion) override {
        saved.push_back(record);
        if (completion) completion({});
    }
    void latestRecords(RecordsCompletion completion) const override {
        if (completion) completion(saved);
    }
};

struct NoHealth : IHealthKitService {
    // Refuses authorization immediately. Samples are counted when they are saved, whatever the
    // answer was.
    void requestAuthorization(std::function<void(bool)> completion) override { completion(false); }
    int samples = 0;
    void saveMindfulSession(MindfulSessionSample, Completion) override { ++samples; }
};

// Keeps each kind of report in its own list in order of arrival. Tests look at the last entry or
// search the list, but the order between different lists is not recorded.
struct RecordingListener : MeditationPlayableDelegate {
    std::vector<MeditationPlayablePlayingState> states;
    std::vector<MeditationPlayableStatus::Case> statuses;
    std::vector<double> progress;
    std::vector<double> downloads;
    int built = 0;
    int finished = 0;
    std::vector<RepeatMode> repeats;

    void playingStateChanged(MeditationPlayablePlayingState state, const MeditationPlayableStatus&) override {
        states.push_back(state);
    }
    void playableStatusChanged(const MeditationPlayableStatus& status) override {
        statuses.push_back(status.statusCase());
    }
    void downloadProgressChanged(double fraction) override { downloads.push_back(fraction); }
    void playingProgressChanged(double fraction, double, double) override { progress.push_back(fraction); }
    void audioSourceBuilt(double, double) override { ++built; }
    void repeatModeChanged(RepeatMode mode) override { repeats.push_back(mode); }
    void sessionFinished() override { ++finished; }
};

// The length is in minutes, and two versions of one item differ by it. The address is stored
// unchecked, so a test can pass text that is no URL.
inline PlayerAudio audio(const std::string& address, std::int64_t minutes = 10) {
    PlayerAudio version;
    version.length = minutes;
    version.audio = AppDomain::Media{1, "doc-" + address, address};
    return version;
}

inline PlayerItem item(MeditationKind kind, std::vector<PlayerAudio> audios = {},
                       std::string title = "Evening calm") {
    PlayerItem entry;
    // The id is derived from the title, so this must come before the title is moved away two lines
    // below.
    entry.itemLongId = "long-" + title;
    entry.itemLegacyId = 7;
    entry.title = std::move(title);
    entry.subtitle = "Anna";
    entry.kind = kind;
    entry.audios = std::move(audios);
    return entry;
}

inline PlayerItem audioItem(MeditationKind kind,
                            const std::string& address = "https://media.zova.test/a.mp3") {
    return item(kind, {audio(address)});
}

// Owns one complete set of fakes for each test. Members are built in the order declared: fresh
// settings come before the settings object, and both settings and records exist before the
// activity service that takes them.
struct PlayerFixture : ::testing::Test {
    settingstest::FreshSettings freshSettings;
    testsupport::ManualTime time;
    std::shared_ptr<UserSettings> settings = std::make_shared<UserSettings>();
    std::shared_ptr<MemoryListenedActivityStore> records = std::make_shared<MemoryListenedActivityStore>();
    std::shared_ptr<ListenedActivityService> activity =
        std::make_shared<ListenedActivityService>(settings, records);
    std::shared_ptr<NoHealth> health = std::make_shared<NoHealth>();
    std::shared_ptr<FakeSources> sources = std::make_shared<FakeSources>();
    std::shared_ptr<MapDownloads> downloads = std::make_shared<MapDownloads>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<MeditationPlayer> player;

    ~PlayerFixture() override {
        // The player goes while its sources, settings and listener are still alive, and before the
        // log is flushed, so anything it writes while closing is included.
        player.reset();
        // The debug log writes on its own queue: let it finish before the process ends.
        Locator::shared().resolve<IDebugLogsService>()->logs();
    }

    // Fills a new structure on each call from the shared fakes. A test can replace one part, such
    // as the source factory or the artwork loader, and pass the rest on unchanged.
    MeditationPlayer::Dependencies dependencies() {
        MeditationPlayer::Dependencies given;
        given.settings = settings;
        given.listenedActivity = activity;
        given.healthKit = health;
        given.sources = sources;
        given.downloads = downloads;
        return given;
    }
    // Makes and starts the player, running the main loop until its set-up is done.
    void open(std::vector<PlayerItem> items, std::size_t index = 0, bool melodyManager = true) {
        // The new player is built before the old one is released by the assignment. Tests that
        // open several in a row therefore close the earlier one first.
        player = MeditationPlayer::make(std::move(items), index,
                                        {.isDaily = false, .melodyManager = melodyManager}, listener,
                                        dependencies());
        player->start();
        time.runUntilIdle();
    }
    void open(PlayerItem entry, bool melodyManager = true) {
        // Wraps the single item in a queue of one and starts at index 0.
        open(std::vector<PlayerItem>{std::move(entry)}, 0, melodyManager);
    }
    FakeSource& stream() {
        auto last = sources->lastStream();
        // Stops with a clear message when the player built no stream, instead of dereferencing
        // null.
        if (!last) foundation::fatalError("no stream was built");
        return *last;
    }
    // A stream that became ready and plays.
    FakeSource& readyStream(double length = 600) {
        auto& source = stream();
        // Set before readiness is reported, so a player that reads the duration in response sees
        // the final value.
        source.length = length;
        source.becomeReady();
        // Playback normally starts as a result of this report. For a sleep story with its tutorial
        // still showing, the source is ready but the player stays paused.
        time.runUntilIdle();
        return source;
    }
};

}  // namespace zova::playertest
