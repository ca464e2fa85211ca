/*
 * Exercises the audio session, the remote commands and the now-playing centre directly, without a
 * desktop or a player. Calls made on them are checked through returned statuses, stored values and
 * callbacks into local lists and counters. The session and both centres are process-wide objects,
 * so settings and targets outlive a single test unless it undoes them. Notification and observer
 * tokens are held in variables for as long as callbacks are expected.
 */
#include "media/AVAudioSession.hpp"
#include "media/MPNowPlayingInfoCenter.hpp"
#include "media/MPRemoteCommandCenter.hpp"

#include "foundation/NotificationCenter.hpp"

#include <gtest/gtest.h>

using namespace media;

// First sets values and reads them back, then injects an error to show that failed calls report it
// and leave the stored state alone.
TEST(AVAudioSession, KeepsCategoryModeAndActivationAndCanBeMadeToFail) {
    auto session = AVAudioSession::sharedInstance();
    ASSERT_TRUE(session->setCategory(AVAudioSessionCategoryPlayback, AVAudioSessionModeSpokenAudio,
                                     AVAudioSessionRouteSharingPolicy::longFormAudio, {}));
    ASSERT_TRUE(session->setActive(true));
    EXPECT_EQ(session->category(), AVAudioSessionCategoryPlayback);
    EXPECT_EQ(session->mode(), AVAudioSessionModeSpokenAudio);
    EXPECT_EQ(session->routeSharingPolicy(), AVAudioSessionRouteSharingPolicy::longFormAudio);
    EXPECT_TRUE(session->isActive());
    EXPECT_EQ(session->sampleRate(), 48000);
    EXPECT_FALSE(session->currentRoute().outputs.empty());

    // The injected error stays in force until it is cleared with nullopt, so it hits setCategory
    // and the setActive call after it alike.
    session->setFailureForTesting(foundation::Error{"NSOSStatusErrorDomain", 561017449, "busy", {}});
    auto failed = session->setCategory(AVAudioSessionCategoryAmbient);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().code, 561017449);
    EXPECT_EQ(session->category(), AVAudioSessionCategoryPlayback) << "a failed call changes nothing";
    EXPECT_FALSE(session->setActive(false));
    session->setFailureForTesting(std::nullopt);
    // Succeeds again once the error is cleared, and leaves the shared session inactive.
    EXPECT_TRUE(session->setActive(false));
}

// Both kinds of notification land in one list, so the indexes below also check the order of
// posting.
TEST(AVAudioSession, InterruptionsAndRouteChangesArePostedWithTheirNumbers) {
    auto session = AVAudioSession::sharedInstance();
    // Whole notifications are stored, which lets the name, sender and values be examined after the
    // session calls have returned.
    std::vector<foundation::Notification> heard;
    auto interruptions = foundation::NotificationCenter::defaultCenter()->addObserver(
        AVAudioSessionInterruptionNotification,
        [&](const foundation::Notification& note) { heard.push_back(note); });
    auto routes = foundation::NotificationCenter::defaultCenter()->addObserver(
        AVAudioSessionRouteChangeNotification,
        [&](const foundation::Notification& note) { heard.push_back(note); });

    // Four calls, four entries: a beginning, an end with the resume option, an end without
    // options, and a route change.
    session->beginInterruption();
    session->endInterruption(AVAudioSessionInterruptionOptions::shouldResume);
    session->endInterruption(AVAudioSessionInterruptionOptions::none);
    session->changeRoute(AVAudioSessionRouteChangeReason::oldDeviceUnavailable);

    ASSERT_EQ(heard.size(), 4u);
    // The type is 1 for a beginning and 0 for an end.
    EXPECT_EQ(heard[0].value<unsigned long>(AVAudioSessionInterruptionTypeKey), 1ul);
    // A beginning carries no option value at all, which is different from the 0 that an end
    // without options carries in heard[2].
    EXPECT_FALSE(heard[0].value<unsigned long>(AVAudioSessionInterruptionOptionKey));
    EXPECT_EQ(heard[1].value<unsigned long>(AVAudioSessionInterruptionTypeKey), 0ul);
    EXPECT_EQ(heard[1].value<unsigned long>(AVAudioSessionInterruptionOptionKey), 1ul);
    EXPECT_EQ(heard[2].value<unsigned long>(AVAudioSessionInterruptionOptionKey), 0ul);
    EXPECT_EQ(heard[3].name, AVAudioSessionRouteChangeNotification);
    EXPECT_EQ(heard[3].value<unsigned long>(AVAudioSessionRouteChangeReasonKey), 2ul);
    // The sender is the session itself, so an observer can tell whose interruption it was.
    EXPECT_EQ(heard[0].object.get(), session.get());
}

TEST(MPRemoteCommandCenter, TargetsHearTheirCommandsWithTheEventsPayload) {
    auto& center = MPRemoteCommandCenter::shared();
    std::vector<std::string> calls;
    // The handlers write to the local list by reference, and its final contents show which of them
    // ran and in what order.
    auto play = center.playCommand().addTarget([&](const MPRemoteCommandEvent&) {
        calls.push_back("play");
        return MPRemoteCommandHandlerStatus::success;
    });
    auto position = center.changePlaybackPositionCommand().addTarget([&](const MPRemoteCommandEvent& event) {
        // A pointer cast gives null for an event of another type, so the handler can answer with a
        // status instead of throwing.
        auto* change = dynamic_cast<const MPChangePlaybackPositionCommandEvent*>(&event);
        if (change == nullptr) return MPRemoteCommandHandlerStatus::commandFailed;
        calls.push_back("position " + std::to_string(static_cast<int>(change->positionTime())));
        return MPRemoteCommandHandlerStatus::success;
    });
    auto repeat = center.changeRepeatModeCommand().addTarget([&](const MPRemoteCommandEvent& event) {
        auto* change = dynamic_cast<const MPChangeRepeatModeCommandEvent*>(&event);
        calls.push_back("repeat " + std::to_string(static_cast<int>(change->repeatType())));
        return MPRemoteCommandHandlerStatus::success;
    });

    EXPECT_EQ(center.playCommand().send(), MPRemoteCommandHandlerStatus::success);
    auto& positionCommand = center.changePlaybackPositionCommand();
    // The event is given the command it belongs to along with its payload; 42.0 is cut to an int
    // and recorded as "position 42".
    EXPECT_EQ(positionCommand.send(MPChangePlaybackPositionCommandEvent(&positionCommand, 42.0)),
              MPRemoteCommandHandlerStatus::success);
    // Sending without an argument passes an event that has no position. The handler returns before
    // recording anything, so the list checked below has one position entry.
    EXPECT_EQ(positionCommand.send(), MPRemoteCommandHandlerStatus::commandFailed)
        << "an event of another kind";
    auto& repeatCommand = center.changeRepeatModeCommand();
    repeatCommand.send(MPChangeRepeatModeCommandEvent(&repeatCommand, MPRepeatType::all));
    // The 2 is the numeric value of MPRepeatType::all.
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "position 42", "repeat 2"}));

    // A disabled command answers commandFailed although its target is still registered, and the
    // target is not called.
    center.playCommand().setEnabled(false);
    EXPECT_EQ(center.playCommand().send(), MPRemoteCommandHandlerStatus::commandFailed);
    center.playCommand().setEnabled(true);
    center.playCommand().removeTarget(play);
    // With the command enabled again but its last target gone, the status differs from the
    // disabled case, so a sender can tell the two apart.
    EXPECT_EQ(center.playCommand().send(), MPRemoteCommandHandlerStatus::noActionableNowPlayingItem);
    // Still three entries: neither of the last two sends reached a handler.
    EXPECT_EQ(calls.size(), 3u);

    center.skipForwardCommand().preferredIntervals = {15};
    EXPECT_EQ(center.skipForwardCommand().preferredIntervals, std::vector<double>{15});
}

// Guards the loop inside send(): a target that removes itself must not make the command skip the
// target after it.
TEST(MPRemoteCommand, ATargetMayRemoveItselfWhileBeingCalled) {
    MPRemoteCommand command;
    int calls = 0;
    // Declared ahead of the handler so the lambda can refer to it. The assignment below fills it
    // in before the first send.
    MPRemoteCommand::Target self;
    self = command.addTarget([&](const MPRemoteCommandEvent&) {
        ++calls;
        command.removeTarget(self);
        return MPRemoteCommandHandlerStatus::success;
    });
    auto other = command.addTarget([&](const MPRemoteCommandEvent&) {
        ++calls;
        return MPRemoteCommandHandlerStatus::noSuchContent;
    });
    // The first target reports success and the second noSuchContent, and the combined result is
    // noSuchContent.
    EXPECT_EQ(command.send(), MPRemoteCommandHandlerStatus::noSuchContent);
    EXPECT_EQ(command.send(), MPRemoteCommandHandlerStatus::noSuchContent);
    // The first send calls both targets and the second just the remaining one: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);
}

TEST(MPNowPlayingInfoCenter, PublishesInformationAndTellsObservers) {
    auto& center = MPNowPlayingInfoCenter::defaultCenter();
    // The center is shared by the whole process: start from nothing playing, whatever ran before.
    center.setNowPlayingInfo(std::nullopt);
    center.setPlaybackState(MPNowPlayingPlaybackState::stopped);
    int changes = 0;
    // Registered after the reset above, so those two changes are not counted.
    auto token = center.addObserver([&] { ++changes; });
    // The artwork holds a function from size to picture. Here the function returns the requested
    // width, so asking for 100 by 100 gives 100.0 and shows that the requested size, not the 512
    // it was made with, is passed on.
    auto artwork = std::make_shared<MPMediaItemArtwork>(
        MPArtworkSize{512, 512}, [](MPArtworkSize size) { return std::any(size.width); });
    center.setNowPlayingInfo(MPNowPlayingInfo{{MPMediaItemPropertyTitle, std::string("Body scan")},
                                              {MPNowPlayingInfoPropertyElapsedPlaybackTime, 12.0},
                                              {MPNowPlayingInfoPropertyIsLiveStream, true},
                                              {MPMediaItemPropertyArtwork, artwork}});
    center.setPlaybackState(MPNowPlayingPlaybackState::playing);
    ASSERT_TRUE(center.nowPlayingInfo());
    // The values are a variant, so std::get with a type other than the one stored would throw.
    EXPECT_EQ(std::get<std::string>(center.nowPlayingInfo()->at(MPMediaItemPropertyTitle)), "Body scan");
    const auto& art = std::get<std::shared_ptr<MPMediaItemArtwork>>(
        center.nowPlayingInfo()->at(MPMediaItemPropertyArtwork));
    EXPECT_EQ(std::any_cast<double>(art->image({100, 100})), 100.0);
    center.setNowPlayingInfo(std::nullopt);
    EXPECT_FALSE(center.nowPlayingInfo());
    // One for setting the information, one for the playback state and one for clearing the
    // information.
    EXPECT_EQ(changes, 3);
    // Resetting the token ends the observation, so the change to paused leaves the count at 3.
    token.reset();
    center.setPlaybackState(MPNowPlayingPlaybackState::paused);
    EXPECT_EQ(changes, 3);
}
