/*
 * Checks the session player's own rules: which source it builds, when it starts, how seeks are
 * recorded, how listening time is counted and how the background sound follows settings and kind.
 * A test opens a player on one or more items, sets position and readiness on the fake stream, and
 * compares player state, stored settings and what the listener was told. Timer kinds run the real
 * timer on manual time instead. Start-up work is queued on the main loop, so it has to be drained
 * before the results can be read.
 */
#include "PlayerTestSupport.hpp"

#include <filesystem>
#include <fstream>

#include "Core/Locator/Locator.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"
#include "Services/DebugLogsService/DebugLogsService.hpp"
#include "foundation/FatalError.hpp"
#include "testsupport/FreshSettings.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace zova::playertest {
namespace {

// The one answer this suite's code asks the locator for; the player gets the rest in its
// dependencies.
const testsupport::ProcessSetUp answers([] {
    // The fixture's destructor resolves this service too, so the registration must be in place
    // before any test ends.
    Locator::shared().registerShared<IDebugLogsService>(
        [] { return DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
});

using namespace std::chrono_literals;
using State = MeditationPlayablePlayingState;
using Status = MeditationPlayableStatus::Case;

TEST_F(PlayerFixture, AnAudioItemStreamsOnceAndStartsByItselfWhenReady) {
    int audioTold = 0;
    // Built without open() so that the callback can be attached between creation and start, early
    // enough to hear about the first audio.
    player = MeditationPlayer::make({audioItem(MeditationKind::regular())}, 0,
                                    {.isDaily = false, .melodyManager = true}, listener, dependencies());
    player->onSetCurrentMeditationAudio = [&](const PlayerAudio&) { ++audioTold; };
    player->start();
    time.runUntilIdle();

    ASSERT_EQ(sources->streams.size(), 1u) << "creation and start ask for the same source: it is built once";
    EXPECT_EQ(stream().url.absoluteString(), "https://media.zova.test/a.mp3");
    EXPECT_FALSE(stream().offline);
    EXPECT_EQ(player->playableStatus().statusCase(), Status::downloading);
    EXPECT_EQ(player->state(), State::paused);
    EXPECT_EQ(listener->built, 1);
    EXPECT_EQ(audioTold, 1);

    // Readiness is what starts playback here: nothing in this test calls play().
    readyStream();
    EXPECT_EQ(player->playableStatus().statusCase(), Status::ready);
    EXPECT_EQ(player->state(), State::playing);
    EXPECT_TRUE(stream().playing);

    time.run(3s);
    EXPECT_EQ(player->sessionSeconds(), 3);
    player->pause(false);
    EXPECT_FALSE(stream().playing);
    EXPECT_EQ(settings->temporarySecondsOfListening(), 3) << "the pause records the stretch";
    // The session clock must stand still while paused, so another three seconds leave the count at
    // 3.
    time.run(3s);
    EXPECT_EQ(player->sessionSeconds(), 3) << "paused seconds do not count";
}

TEST_F(PlayerFixture, ADownloadedCopyPlaysOfflineUnlessItIsNotAudio) {
    const auto home = std::filesystem::path(std::getenv("ZOVA_HOME"));
    const auto junk = home / "junk.mp3";
    // The file exists and the lookup finds it, but its content is no audio. The player is expected
    // to ignore it and stream the remote address.
    std::ofstream(junk) << "not audio at all";
    const auto resources = std::filesystem::path(std::getenv("ZOVA_RESOURCES"));
    const auto real = resources / "catalogue" / "media" / "breathing.mp3";
    ASSERT_TRUE(std::filesystem::exists(real));

    const struct {
        std::filesystem::path file;
        bool offline;
    } cases[] = {{real, true}, {junk, false}};
    for (const auto& c : cases) {
        downloads->files.insert_or_assign("https://media.zova.test/a.mp3", foundation::URL::fileURL(c.file));
        open(audioItem(MeditationKind::regular()));
        EXPECT_EQ(stream().offline, c.offline) << c.file;
        EXPECT_EQ(stream().url.isFileURL(), c.offline);
        // A local file has nothing to download and stays not ready until its source reports. The
        // rejected copy leads to a remote stream, which starts out as downloading.
        EXPECT_EQ(player->playableStatus().statusCase(), c.offline ? Status::notReady : Status::downloading);
        player->close();
        player.reset();
    }
}

TEST_F(PlayerFixture, AnItemWithoutAnAddressGetsNoSourceAndControlsDoNothing) {
    // The text cannot be turned into a URL, so the factory is never asked for a stream. Later
    // calls must cope with a null source.
    open(item(MeditationKind::regular(), {audio("not an address")}));
    EXPECT_TRUE(sources->streams.empty());
    EXPECT_EQ(player->audioPlayable(), nullptr);
    EXPECT_EQ(player->playableStatus().statusCase(), Status::downloading);
    player->play(false);
    player->seekTo(30, false);
    player->seekBy(-15, false);
    EXPECT_EQ(player->state(), State::paused);
    EXPECT_TRUE(player->seekHistory().empty());
}

TEST_F(PlayerFixture, SeeksRefuseSkippingPastTheEndAndRecordWhereTheyWent) {
    open(audioItem(MeditationKind::sleepStory()));
    auto& source = readyStream(100);
    // A row holds the starting position, the offset or absolute target, the record expected in the
    // history and the final position, all on a source 100 seconds long. In the first row 90 + 15
    // would be 105, past the end, so the position stays at 90.
    const struct {
        double position;
        double offset;
        bool absolute;
        std::optional<Seek> recorded;
        double landed;
    } cases[] = {
        {90, 15, false, std::nullopt, 90},  // 10 s left: refused
        {5, -15, false, Seek{5, 0}, 0},     // back past the start lands on 0
        {40, 15, false, Seek{40, 55}, 55},
        {40, -20, true, Seek{40, 0}, 0},  // an absolute target below 0 is recorded as 0
        {40, 70, true, Seek{40, 70}, 70},
    };
    for (const auto& c : cases) {
        source.position = c.position;
        if (c.absolute)
            player->seekTo(c.offset, false);
        else
            player->seekBy(c.offset, false);
        // A seek enters the history on the next progress report, not in the call itself, so the
        // history is read after this line.
        source.progress();  // the next tick records the seek
        EXPECT_EQ(source.position, c.landed) << c.position << " " << c.offset;
        if (c.recorded) {
            ASSERT_FALSE(player->seekHistory().empty());
            EXPECT_EQ(player->seekHistory().back(), *c.recorded);
        }
    }
    // Five requests minus the refused one.
    EXPECT_EQ(player->seekHistory().size(), 4u) << "the refused skip left no record";
}

TEST_F(PlayerFixture, ChangingTheNarratorWhilePlayingRebuildsAndResumesWhenReady) {
    auto entry = item(MeditationKind::regular(), {audio("https://media.zova.test/ten.mp3", 10),
                                                  audio("https://media.zova.test/twenty.mp3", 20)});
    open(entry);
    // The reference stays valid after the change of narrator because the fake factory keeps a
    // shared pointer to each stream it built.
    auto& first = readyStream();
    ASSERT_EQ(player->state(), State::playing);

    player->selectAudio(entry.audios[1]);
    // Paused at once: the old source is gone and the new one has not reported readiness yet.
    EXPECT_EQ(player->state(), State::paused);
    time.runUntilIdle();
    ASSERT_EQ(sources->streams.size(), 2u);
    EXPECT_TRUE(first.stopped);
    EXPECT_EQ(stream().url.absoluteString(), "https://media.zova.test/twenty.mp3");
    EXPECT_EQ(settings->savedMeditationAudioLength.wrappedValue(), 20) << "the choice is remembered";
    // The listener is told of a pseudo-playing state in between, so a screen can keep showing
    // playback while the real state is paused.
    EXPECT_NE(std::find(listener->states.begin(), listener->states.end(), State::pseudoPlaying),
              listener->states.end());

    readyStream();
    EXPECT_EQ(player->state(), State::playing) << "the new source starts by itself";
}

TEST_F(PlayerFixture, TimerSessionsReadyAtOnceAndStartOnlyWhenAsked) {
    // With a length of 0 the player counts as playing, but the timer underneath is not started.
    // Both other kinds start their timer on play.
    const struct {
        MeditationKind kind;
        bool sourceStarts;
    } cases[] = {{MeditationKind::timed(0), false},
                 {MeditationKind::timed(300), true},
                 {MeditationKind::open(60), true}};
    for (const auto& c : cases) {
        open(item(c.kind));
        EXPECT_EQ(player->playableStatus().statusCase(), Status::ready) << c.kind.rawValue();
        EXPECT_EQ(player->state(), State::paused) << "ready does not start a timer session";
        player->play(false);
        EXPECT_EQ(player->state(), State::playing);
        auto timer = std::dynamic_pointer_cast<AudioTimePlayer>(player->audioPlayable());
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->isPlaying(), c.sourceStarts) << c.kind.rawValue() << " " << c.kind.seconds();
        player->close();
        player.reset();
    }
}

TEST_F(PlayerFixture, ATimedSessionRingsItsBellAndFinishes) {
    open(item(MeditationKind::timed(30)));
    player->play(false);
    // One second short of the length, so nothing may have finished. The next two seconds cross the
    // 30-second mark once, giving one bell and one finish.
    time.run(29s);
    EXPECT_EQ(listener->finished, 0);
    time.run(2s);
    EXPECT_EQ(sources->bells, 1);
    EXPECT_EQ(listener->finished, 1);
    // The record may still be held by the service or already be in the store, and either one shows
    // that the session was recorded.
    ASSERT_TRUE(activity->listenedActivityModel() || !records->saved.empty());
}

TEST_F(PlayerFixture, PausingAnOpenSessionCompletesItFromOneMinuteOn) {
    const struct {
        int seconds;
        // The two lengths lie on either side of one minute: pausing after 59 seconds leaves the
        // session incomplete and after 61 completes it, although the session was opened for 600.
        bool completed;
    } cases[] = {{59, false}, {61, true}};
    for (const auto& c : cases) {
        // Drops the record of the previous pass, so the assertion below can be met only by a new
        // one.
        activity->listenedActivityModel().reset();
        open(item(MeditationKind::open(600)), false);
        player->play(false);
        time.run(std::chrono::seconds(c.seconds));
        player->pause(false);
        ASSERT_TRUE(activity->listenedActivityModel()) << c.seconds;
        EXPECT_EQ(activity->listenedActivityModel()->completed, c.completed) << c.seconds;
        player->close();
        player.reset();
    }
}

TEST_F(PlayerFixture, BackgroundSoundFollowsTheSettingsAndTheKind) {
    const auto melodies = AudioMelodyManager::allMelodies();
    ASSERT_FALSE(melodies.empty());
    // Timer session, background sound switched off: a silent loop still runs.
    settings->defaults()->set(UserSettingsKey::savedMelodyURLPath, foundation::PropertyList("disabled"));
    open(item(MeditationKind::timed(120)));
    ASSERT_TRUE(player->melodyPlayer());
    EXPECT_EQ(player->melodyPlayer()->volume(), 0.0f);
    EXPECT_FALSE(player->currentMelodyFile());
    player->close();

    // A story with the default sound; a sound picked while paused waits for play.
    settings->defaults()->removeObject(UserSettingsKey::savedMelodyURLPath);
    open(audioItem(MeditationKind::sleepStory()));
    ASSERT_TRUE(player->currentMelodyFile());
    EXPECT_EQ(player->currentMelodyFile()->urlTitle, melodies.front().urlTitle);
    EXPECT_FLOAT_EQ(player->melodyVolume(), 0.15f);
    player->setMelody(melodies.back());
    EXPECT_EQ(settings->savedMelodyURLPath(), melodies.back().urlTitle);
    ASSERT_TRUE(player->melodyPlayer());
    // A change of volume goes to the player and to the settings together.
    player->setMelodyVolume(0.4f);
    EXPECT_FLOAT_EQ(player->melodyVolume(), 0.4f);
    EXPECT_EQ(settings->melodyVolume(), 0.4f);
    player->disableMelody();
    EXPECT_FALSE(player->melodyPlayer()) << "a story has no silent loop";
    EXPECT_EQ(settings->savedMelodyURLPath(), "disabled");
    player->close();

    // Music never gets a background sound.
    settings->defaults()->removeObject(UserSettingsKey::savedMelodyURLPath);
    open(audioItem(MeditationKind::music()), false);
    EXPECT_FALSE(player->melodyPlayer());
}

// Within the last five seconds the volume is the starting volume times the seconds left, divided
// by five. At position 98 of 100 two seconds remain, giving 2/5 of the start. At 90 there are ten
// left and nothing changes.
TEST_F(PlayerFixture, TheBackgroundSoundFadesOverTheLastFiveSeconds) {
    open(audioItem(MeditationKind::regular()));
    auto& source = readyStream(100);
    ASSERT_TRUE(player->melodyPlayer());
    const float start = player->melodyPlayer()->volume();
    source.position = 90;
    // The fade is computed on progress reports, so moving the position alone would not change the
    // volume.
    source.progress();
    EXPECT_FLOAT_EQ(player->melodyPlayer()->volume(), start) << "not yet in the last five seconds";
    source.position = 98;
    source.progress();
    EXPECT_FLOAT_EQ(player->melodyPlayer()->volume(), start * 2 / 5);
}

TEST_F(PlayerFixture, AFailedSourceShowsTheError) {
    open(audioItem(MeditationKind::regular()));
    // The fake reports an error with code 7, and the status must carry that same error through to
    // the caller.
    stream().fail();
    EXPECT_EQ(player->playableStatus().statusCase(), Status::error);
    ASSERT_TRUE(player->playableStatus().failure());
    EXPECT_EQ(player->playableStatus().failure()->code, 7);
    EXPECT_EQ(listener->statuses.back(), Status::error);
}

TEST_F(PlayerFixture, TheSleepTutorialHoldsPlaybackBack) {
    open(audioItem(MeditationKind::sleepStory()));
    EXPECT_TRUE(player->showingTutorial().value()) << "never shown before";
    readyStream();
    EXPECT_EQ(player->state(), State::paused);
    // The source became ready while the tutorial was up. Dismissing it releases the start that was
    // held back, with no call to play().
    player->showingTutorial().send(false);
    EXPECT_EQ(player->state(), State::playing);
}

TEST_F(PlayerFixture, AnIndexOutsideTheQueueIsAProgrammingError) {
    // Turns a fatal error into an exception while it is in scope, so the test can observe it
    // without ending the process.
    foundation::ScopedFatalErrorCapture capture;
    // The queue has one item, so 0 is the single valid index.
    EXPECT_THROW(MeditationPlayer::make({audioItem(MeditationKind::regular())}, 3,
                                        {.isDaily = false, .melodyManager = true}, listener, dependencies()),
                 foundation::FatalErrorRaised);
}

}  // namespace
}  // namespace zova::playertest
