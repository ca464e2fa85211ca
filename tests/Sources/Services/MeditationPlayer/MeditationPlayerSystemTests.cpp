/*
 * Checks how the session player deals with the system around it: the audio session, interruptions,
 * lock screen commands, now playing info and app lifecycle notifications. Those services are
 * process-wide singletons, so the tests act on them directly and then look at the player, or drive
 * the player and then look at them. Handlers and injected failures would carry over into the next
 * case, so loops close and reset the player on each pass and an injected failure is cleared at the
 * end. Audio comes from the scripted sources of the shared fixture, and time moves when a test
 * runs it.
 */
#include "PlayerTestSupport.hpp"

#include "foundation/NotificationCenter.hpp"
#include "media/AVAudioSession.hpp"
#include "media/MPNowPlayingInfoCenter.hpp"
#include "media/MPRemoteCommandCenter.hpp"

namespace zova::playertest {
namespace {

using namespace std::chrono_literals;
using State = MeditationPlayablePlayingState;
using Status = MeditationPlayableStatus::Case;
using media::MPRemoteCommandHandlerStatus;

// App lifecycle events reach the player through this shared center, so posting a name is enough to
// imitate the system.
void post(const char* name) { foundation::NotificationCenter::defaultCenter()->post(name); }

media::MPRemoteCommandCenter& commands() { return media::MPRemoteCommandCenter::shared(); }

// Falls back to an empty dictionary when nothing is published, so contains() answers false instead
// of the test dereferencing an empty optional. The fallback is static because the function returns
// a reference.
const media::MPNowPlayingInfo& nowPlaying() {
    static const media::MPNowPlayingInfo empty;
    const auto& info = media::MPNowPlayingInfoCenter::defaultCenter().nowPlayingInfo();
    return info ? *info : empty;
}

TEST_F(PlayerFixture, TheAudioSessionModeFollowsTheKindAndAFailedSessionLeavesNothingRunning) {
    // Kinds built around speech and timers ask for the spoken audio mode, while soundscapes and
    // breathing use the default one. Category and routing policy are the same for these four
    // kinds.
    const struct {
        MeditationKind kind;
        const char* mode;
    } cases[] = {{MeditationKind::sleepStory(), media::AVAudioSessionModeSpokenAudio},
                 {MeditationKind::timed(60), media::AVAudioSessionModeSpokenAudio},
                 {MeditationKind::soundscape(), media::AVAudioSessionModeDefault},
                 {MeditationKind::breathing(), media::AVAudioSessionModeDefault}};
    auto session = media::AVAudioSession::sharedInstance();
    for (const auto& c : cases) {
        open(audioItem(c.kind));
        EXPECT_EQ(session->category(), media::AVAudioSessionCategoryPlayback);
        EXPECT_EQ(session->mode(), c.mode) << c.kind.rawValue();
        EXPECT_EQ(session->routeSharingPolicy(), media::AVAudioSessionRouteSharingPolicy::longFormAudio);
        EXPECT_TRUE(session->isActive());
        player->close();
        player.reset();
    }

    // Makes the shared session report an error when the player sets it up. Opening then stops
    // early: no source, no command handlers and no running clock.
    session->setFailureForTesting(foundation::Error{"Session", 1, "busy", {}});
    open(item(MeditationKind::timed(60)));
    EXPECT_EQ(player->audioPlayable(), nullptr) << "no source";
    EXPECT_EQ(player->playableStatus().statusCase(), Status::notReady);
    EXPECT_EQ(commands().playCommand().targetCount(), 0u) << "no commands";
    // Three seconds would give a session count of 3 if the tick had been started.
    time.run(3s);
    EXPECT_EQ(player->sessionSeconds(), 0) << "no tick";
    // The session outlives this test, so the injected error has to be removed for the ones after
    // it.
    session->setFailureForTesting(std::nullopt);
}

TEST_F(PlayerFixture, InterruptionsResumeOnlyWhenTheyShould) {
    auto session = media::AVAudioSession::sharedInstance();
    using Options = media::AVAudioSessionInterruptionOptions;
    // Each row gives the situation before the interruption, the option sent with its end, and the
    // state expected after the end and after the return to the foreground. The third row is the
    // one where the two states differ: the end carries no permission to resume, and coming back to
    // the app starts playback.
    const struct {
        const char* name;
        bool playingBefore;
        bool buffering;
        bool inBackground;
        Options options;
        State afterEnd;
        State afterForeground;
    } cases[] = {
        {"paused, should resume", false, false, false, Options::shouldResume, State::paused, State::paused},
        {"playing, should resume", true, false, false, Options::shouldResume, State::playing, State::playing},
        {"playing, no resume, background", true, false, true, Options::none, State::paused, State::playing},
        {"buffering, should resume", true, true, false, Options::shouldResume, State::paused, State::paused},
    };
    for (const auto& c : cases) {
        open(audioItem(MeditationKind::sleepStory()));
        // A sleep story holds playback back while its tutorial shows, so the tutorial must be
        // dismissed before the source becomes ready.
        player->showingTutorial().send(false);
        auto& source = readyStream();
        if (!c.playingBefore) player->pause(false);
        // Buffering comes after playback has started, so the interruption is still tracked as
        // begun. Its end does not restart the player even though resuming is allowed.
        if (c.buffering) source.buffer();
        if (c.inBackground) post("UIApplicationDidEnterBackgroundNotification");

        session->beginInterruption();
        EXPECT_EQ(player->state(), State::paused) << c.name;
        // The interruption is remembered just for a session that was playing, so one the listener
        // had paused is not started when it ends.
        if (c.playingBefore) {
            EXPECT_EQ(player->interruptionState(), MeditationPlayer::InterruptionState::began) << c.name;
        } else {
            EXPECT_FALSE(player->interruptionState()) << "an interruption of a paused session is not tracked";
        }
        session->endInterruption(c.options);
        EXPECT_EQ(player->state(), c.afterEnd) << c.name;

        // Sent in every row, including those that never entered the background, to show that these
        // notifications alone do not start a paused session.
        post("UIApplicationWillEnterForegroundNotification");
        post("UIApplicationDidBecomeActiveNotification");
        EXPECT_EQ(player->state(), c.afterForeground) << c.name;
        EXPECT_EQ(player->applicationState(), MeditationPlayer::ApplicationState::foreground);
        player->close();
        player.reset();
    }
}

TEST_F(PlayerFixture, AnInterruptionRecordsTheListenedStretch) {
    open(audioItem(MeditationKind::regular()));
    readyStream();
    time.run(5s);
    // An interruption closes the current stretch of listening as a pause does: the five seconds
    // are stored and one session entry is added to the activity record.
    media::AVAudioSession::sharedInstance()->beginInterruption();
    EXPECT_EQ(settings->temporarySecondsOfListening(), 5);
    ASSERT_TRUE(activity->listenedActivityModel());
    EXPECT_EQ(activity->listenedActivityModel()->nonInterruptibleSessions.size(), 1u);
}

TEST_F(PlayerFixture, LockScreenCommandsFitTheKind) {
    // The flags say which command groups a kind offers. A story can skip and scrub, a soundscape
    // can change tracks and scrub, and breathing and open sessions have play and pause but none of
    // these groups.
    const struct {
        MeditationKind kind;
        bool skips;
        bool tracks;
        bool position;
    } cases[] = {{MeditationKind::sleepStory(), true, false, true},
                 {MeditationKind::soundscape(), false, true, true},
                 {MeditationKind::breathing(), false, false, false},
                 {MeditationKind::open(60), false, false, false}};
    for (const auto& c : cases) {
        open(audioItem(c.kind));
        auto& center = commands();
        EXPECT_TRUE(center.playCommand().isEnabled());
        EXPECT_TRUE(center.pauseCommand().isEnabled());
        EXPECT_EQ(center.skipForwardCommand().isEnabled(), c.skips) << c.kind.rawValue();
        EXPECT_EQ(center.skipBackwardCommand().isEnabled(), c.skips) << c.kind.rawValue();
        EXPECT_EQ(center.changePlaybackPositionCommand().isEnabled(), c.position) << c.kind.rawValue();
        if (c.skips) {
            // The interval shown on the lock screen button is in seconds.
            EXPECT_EQ(center.skipForwardCommand().preferredIntervals, std::vector<double>{15});
        }
        if (c.tracks) {
            EXPECT_TRUE(center.nextTrackCommand().isEnabled());
            EXPECT_TRUE(center.changeRepeatModeCommand().isEnabled());
            EXPECT_EQ(center.changeRepeatModeCommand().currentRepeatType, media::MPRepeatType::all)
                << "nothing stored";
            EXPECT_TRUE(center.changeShuffleModeCommand().isEnabled());
        }
        player->close();
        // The command center is shared by the whole process, so handlers left here would still be
        // called for the next player.
        EXPECT_EQ(center.playCommand().targetCount(), 0u) << "close removes our handlers";
        player.reset();
    }
}

TEST_F(PlayerFixture, LockScreenCommandsDriveThePlayer) {
    open(audioItem(MeditationKind::sleepStory()));
    player->showingTutorial().send(false);
    // A length of 300 leaves room for the targets used below, since the fake source clamps
    // absolute seeks to its length.
    auto& source = readyStream(300);
    auto& center = commands();

    EXPECT_EQ(center.pauseCommand().send(), MPRemoteCommandHandlerStatus::success);
    EXPECT_EQ(player->state(), State::paused);
    EXPECT_EQ(center.playCommand().send(), MPRemoteCommandHandlerStatus::success);
    EXPECT_EQ(player->state(), State::playing);

    source.position = 100;
    // The player moves by the interval carried in the event: 100 + 15 gives 115, and the skip back
    // returns to 100.
    center.skipForwardCommand().send(media::MPSkipIntervalCommandEvent(&center.skipForwardCommand(), 15));
    EXPECT_EQ(source.position, 115);
    center.skipBackwardCommand().send(media::MPSkipIntervalCommandEvent(&center.skipBackwardCommand(), 15));
    EXPECT_EQ(source.position, 100);
    EXPECT_EQ(center.changePlaybackPositionCommand().send(
                  media::MPChangePlaybackPositionCommandEvent(&center.changePlaybackPositionCommand(), 42)),
              MPRemoteCommandHandlerStatus::success);
    EXPECT_EQ(source.position, 42);
    // Sent without a position event there is nowhere to seek to, so the handler reports failure
    // instead of success.
    EXPECT_EQ(center.changePlaybackPositionCommand().send(), MPRemoteCommandHandlerStatus::commandFailed)
        << "an event without a position";

    // Destroyed without close(), so this covers the destructor's own removal of the handlers.
    player.reset();
    EXPECT_EQ(center.playCommand().targetCount(), 0u) << "a destroyed player leaves no handler behind";
}

TEST_F(PlayerFixture, LockScreenTrackAndModeCommandsMoveThroughTheQueue) {
    open({audioItem(MeditationKind::soundscape(), "https://media.zova.test/1.mp3"),
          audioItem(MeditationKind::soundscape(), "https://media.zova.test/2.mp3")},
         0, false);
    readyStream();
    auto& center = commands();
    center.nextTrackCommand().send();
    // The source for the next item is built from the main loop, so stream() returns the second
    // address after the loop has been drained.
    time.runUntilIdle();
    EXPECT_EQ(player->currentIndex(), 1u);
    EXPECT_EQ(stream().url.absoluteString(), "https://media.zova.test/2.mp3");

    // The choice has to reach both sides: the player's own mode and the type the lock screen
    // displays.
    center.changeRepeatModeCommand().send(
        media::MPChangeRepeatModeCommandEvent(&center.changeRepeatModeCommand(), media::MPRepeatType::one));
    EXPECT_EQ(player->repeatMode(), RepeatMode::repeatOne);
    EXPECT_EQ(center.changeRepeatModeCommand().currentRepeatType, media::MPRepeatType::one);
    // The event asks for shuffle to be off, yet the mode is expected to change whatever it was,
    // because the requested type is not consulted.
    const auto before = player->shuffleMode();
    center.changeShuffleModeCommand().send(media::MPChangeShuffleModeCommandEvent(
        &center.changeShuffleModeCommand(), media::MPShuffleType::off));
    EXPECT_NE(player->shuffleMode(), before) << "any shuffle request toggles";
}

TEST_F(PlayerFixture, NowPlayingShowsLengthOrLiveAndStopsAfterClose) {
    open(audioItem(MeditationKind::sleepStory()));
    player->showingTutorial().send(false);
    auto& source = readyStream(300);
    // Set before the pause, because pausing is what publishes the elapsed time checked below. The
    // source itself reports no progress here.
    source.position = 12;
    player->pause(false);
    // A copy, so the checks keep one snapshot while the player publishes again.
    auto info = nowPlaying();
    EXPECT_EQ(std::get<std::string>(info.at(media::MPMediaItemPropertyTitle)), "Evening calm");
    EXPECT_EQ(std::get<std::string>(info.at(media::MPMediaItemPropertyArtist)), "Anna");
    EXPECT_EQ(std::get<double>(info.at(media::MPNowPlayingInfoPropertyElapsedPlaybackTime)), 12);
    EXPECT_EQ(std::get<double>(info.at(media::MPMediaItemPropertyPlaybackDuration)), 300);
    EXPECT_EQ(std::get<double>(info.at(media::MPNowPlayingInfoPropertyPlaybackRate)), 0);
    EXPECT_FALSE(info.contains(media::MPNowPlayingInfoPropertyIsLiveStream));

    player->close();
    // close() clears the published info, and the closed flag then turns later refreshes and
    // command registration into no-ops. Without it, a late update could bring a finished session
    // back to the lock screen.
    player->setClosed(true);
    EXPECT_FALSE(media::MPNowPlayingInfoCenter::defaultCenter().nowPlayingInfo()) << "close clears it";
    player->updateNowPlayingInfo();
    EXPECT_FALSE(media::MPNowPlayingInfoCenter::defaultCenter().nowPlayingInfo())
        << "closed: nothing shown again";
    player->enableRemoteCommands();
    EXPECT_EQ(commands().playCommand().targetCount(), 0u) << "closed: no commands again";
    player.reset();

    // The breathing source has a length of 12, but the session has no fixed end, so it is
    // published as live and its duration is left out.
    open(item(MeditationKind::breathing()));
    player->play(false);
    info = nowPlaying();
    EXPECT_TRUE(std::get<bool>(info.at(media::MPNowPlayingInfoPropertyIsLiveStream)));
    EXPECT_FALSE(info.contains(media::MPMediaItemPropertyPlaybackDuration));
}

TEST_F(PlayerFixture, ArtworkIsLoadedOnceAndKeptAcrossRefreshes) {
    int loads = 0;
    auto parts = dependencies();
    // Answers immediately and counts the request. The count must stay at 1 although the pause and
    // play below refresh the published info.
    parts.artworkLoader = [&](const foundation::URL&, auto completion) {
        ++loads;
        completion(std::make_shared<media::MPMediaItemArtwork>(media::MPArtworkSize{512, 512}, nullptr));
    };
    auto entry = audioItem(MeditationKind::sleepStory());
    entry.cover.url = "https://media.zova.test/cover.jpg";
    // Built by hand because open() takes the standard dependencies and offers no way to pass the
    // loader.
    player = MeditationPlayer::make({entry}, 0, {.isDaily = false, .melodyManager = true}, listener, parts);
    player->start();
    time.runUntilIdle();
    player->showingTutorial().send(false);
    readyStream();
    player->pause(false);
    player->play(false);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(nowPlaying().contains(media::MPMediaItemPropertyArtwork));
}

TEST_F(PlayerFixture, TerminationClosesTheListeningRecord) {
    open(audioItem(MeditationKind::regular()));
    readyStream();
    time.run(4s);
    // Termination stores the four seconds heard so far and completes the activity record, so no
    // open model remains in the service.
    post("UIApplicationWillTerminateNotification");
    EXPECT_EQ(settings->temporarySecondsOfListening(), 4);
    EXPECT_FALSE(activity->listenedActivityModel()) << "handed over";
}

}  // namespace
}  // namespace zova::playertest
