/*
 * Runs a listening session from the first choice of audio to teardown, with one source for the
 * main playback and a second player for the background sound. Choosing an audio or starting a
 * timer only records a request; the source is built on a later turn of the main loop. State and
 * status pass through two setters that store the value and then tell the listener. `make` has to
 * finish creation before deferred work can hold the player weakly, and `start` then brings up the
 * audio session, source, observers, tick and remote commands in that order.
 */
#include "Services/MeditationPlayer/MeditationPlayer.hpp"

#include <algorithm>
#include <limits>

#include "Core/Settings/UserSettings.hpp"
#include "Services/AudioMelody/AudioMelodyManager.hpp"
#include "Services/AudioMelody/AudioMelodyPlayer.hpp"
#include "Services/MeditationPlayer/IAudioSourceFactory.hpp"
#include "Services/MeditationPlayer/IDownloadedMediaLookup.hpp"
#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "Services/PlayerContract/PlaybackModesStore.hpp"
#include "Services/PlayerPreferences/PlayerPreferences.hpp"
#include "Services/StreamingPlayer/AudioStreamingPlayer.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/Timer.hpp"
#include "media/AVAudioFile.hpp"

namespace zova {
namespace {

using Case = MeditationKind::Case;

// The level a background sound gets before a saved volume, if there is one, replaces it.
constexpr float kMelodyVolume = 0.15f;
// play() waits this long before starting the background sound; a sound rebuilt while the session
// is already playing starts without the wait.
constexpr auto kMelodyStartDelay = std::chrono::milliseconds(500);
// An open session counts as completed once this much of it was played.
constexpr double kOpenSessionCompletionSeconds = 60;
// The background sound fades while less than this much of the source remains.
constexpr double kFadeOutSeconds = 5;

const char* text(bool flag) { return flag ? "true" : "false"; }

}  // namespace

std::shared_ptr<MeditationPlayer> MeditationPlayer::make(std::vector<PlayerItem> meditations,
                                                         std::size_t currentIndex, Options options,
                                                         std::weak_ptr<MeditationPlayableDelegate> delegate,
                                                         Dependencies dependencies) {
    auto player = std::make_shared<MeditationPlayer>(Private{}, std::move(meditations), currentIndex, options,
                                                     std::move(delegate), std::move(dependencies));
    // Kept out of the constructor because it uses weak_from_this, which is empty until a shared
    // pointer owns the object; the deferred steps would then find no player and do nothing.
    player->afterCreation();
    return player;
}

// The initialisers read `dependencies_`, not the parameter it was moved from. This relies on
// `dependencies_` being declared first in the class, since members are initialised in declaration
// order.
MeditationPlayer::MeditationPlayer(Private, std::vector<PlayerItem> meditations, std::size_t currentIndex,
                                   Options options, std::weak_ptr<MeditationPlayableDelegate> delegate,
                                   Dependencies dependencies)
    : dependencies_(std::move(dependencies)),
      delegate_(std::move(delegate)),
      system_(dependencies_.artworkLoader),
      queue_(*this, std::move(meditations), currentIndex, PlaybackModesStore(dependencies_.settings),
             dependencies_.randomIndex, dependencies_.debugLogs),
      melodyManager_(options.melodyManager),
      accountant_({dependencies_.settings, dependencies_.listenedActivity, dependencies_.healthKit},
                  options.isDaily, [this] {
                      if (onSessionWasFinished) onSessionWasFinished();
                  }) {
    // These two are dereferenced later without a test, so their absence stops the program here.
    // The download lookup is optional and is tested where it is used.
    if (!dependencies_.settings || !dependencies_.sources) {
        foundation::fatalError("MeditationPlayer: settings and a source factory are required");
    }
}

MeditationPlayer::~MeditationPlayer() {
    // The record is closed before teardown and while the queue can still name the current item.
    // The queue can switch this off through clearSyncSessionOnDeinit.
    if (syncSessionOnDeinit_) accountant_.closeListeningRecord(currentItem());
    teardown();
    trace(dependencies_.debugLogs, "\n\nMEDITATION PLAYER DEINIT\n\n");
}

void MeditationPlayer::afterCreation() {
    // Timer kinds have no audio to choose, so their source is first requested in start(). For the
    // other kinds loading is requested already here, ahead of the start.
    if (!isTimerKind()) selectPreferredAudio();
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    foundation::RunLoop::main().perform([weak] {
        auto self = weak.lock();
        if (!self) return;
        const bool onboardingShown =
            self->dependencies_.isOnboardingShown && self->dependencies_.isOnboardingShown();
        // Runs on a later loop turn, so the caller of `make` can subscribe to showingTutorial()
        // before the value turns true.
        if (!self->dependencies_.settings->tutorialSleepWasShown() && !onboardingShown &&
            self->currentItem().kind.kindCase() == Case::sleepStory) {
            self->showingTutorial_.send(true);
        }
    });
}

// The kinds whose source does not come from a chosen audio. The answer also decides who gets the
// silent loop, so adding a kind here changes both its loading and its background sound.
bool MeditationPlayer::isTimerKind() const {
    const auto kind = currentItem().kind.kindCase();
    return kind == Case::timed || kind == Case::open || kind == Case::breathing;
}

// MARK: start and sources

void MeditationPlayer::start() {
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    foundation::RunLoop::main().perform([weak] {
        auto self = weak.lock();
        // When the audio session cannot be configured, none of the steps below run: no observers,
        // no tick and no remote commands.
        if (!self || !self->configureAudioSession()) return;
        self->startForKind();
        self->system_.observe(self->weak_from_this());
        // The repeating timer holds the player weakly, so it does not keep a session alive after
        // its owner lets go; teardown invalidates it.
        self->timer_ =
            foundation::Timer::scheduledTimer(std::chrono::seconds(1), true, [weak](foundation::Timer&) {
                if (auto player = weak.lock()) player->listeningTick();
            });
        self->enableRemoteCommands();
    });
}

void MeditationPlayer::startForKind() {
    const auto& kind = currentItem().kind;
    auto withBackgroundSound = [this] {
        chooseMelodyFromSettings();
        // Builds are only queued, so a timer kind normally has no source yet at this point;
        // buildSource sets the same volume when it makes one.
        if (audioPlayable_) audioPlayable_->setVolume(1);
        applyMelodyVolume();
    };
    // The item's seconds mean different things by kind. A timed item of 600 asks for a length of
    // 600 and no bell, while an open item of 300 asks for length 0 with a bell interval of 300.
    switch (kind.kindCase()) {
        case Case::timed:
            setupAudioPlayable({SourceKind::timer, kind.seconds(), std::nullopt});
            withBackgroundSound();
            break;
        case Case::open:
            setupAudioPlayable({SourceKind::timer, 0, kind.seconds()});
            withBackgroundSound();
            break;
        case Case::breathing:
            setupAudioPlayable({SourceKind::breathing, 0, std::nullopt});
            withBackgroundSound();
            break;
        case Case::regular:
        case Case::sleepStory:
        case Case::tutorial:
            selectPreferredAudioForStart();
            withBackgroundSound();
            break;
        case Case::music:
        case Case::soundscape:
            selectPreferredAudioForStart();
            if (audioPlayable_) audioPlayable_->setVolume(1);
            // Music and soundscapes are the kinds that take up the stored queue modes at the
            // start; like soundscape meditations, they get no background sound.
            queue_.restoreStoredModes();
            break;
        case Case::soundscapeMeditation:
            selectPreferredAudioForStart();
            if (audioPlayable_) audioPlayable_->setVolume(1);
            break;
    }
}

void MeditationPlayer::setupAudioPlayable(SourceRequest request) {
    // Requests made before the build runs join it: the last one is built, once.
    pendingRequest_ = request;
    if (sourceBuildPending_) return;
    sourceBuildPending_ = true;
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    foundation::RunLoop::main().perform([weak] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the build, so a request made by a listener during buildSource queues a
        // new build instead of being dropped. The flag and the pending request are set together,
        // which is why the request can be dereferenced without a test.
        self->sourceBuildPending_ = false;
        const auto request = *std::exchange(self->pendingRequest_, std::nullopt);
        self->buildSource(request);
        if (request.kind == SourceKind::currentAudio && self->currentMeditationAudio_ &&
            self->onSetCurrentMeditationAudio) {
            self->onSetCurrentMeditationAudio(*self->currentMeditationAudio_);
        }
    });
}

// Swaps the source. If there was an old one, it is stopped and the listener hears "not ready" and
// then the pseudo-playing state before the pointer is dropped; a first build skips this and leaves
// the state as it was.
void MeditationPlayer::buildSource(SourceRequest request) {
    if (audioPlayable_) {
        audioPlayable_->stop();
        if (melodyPlayer_) melodyPlayer_->stop();
        setStatus(MeditationPlayableStatus::notReady());
        setState(MeditationPlayablePlayingState::pseudoPlaying);
        audioPlayable_.reset();
        stream_.reset();
    }
    // The new source starts by itself once it is ready.
    playerWasPlayingBeforeInterruption_ = true;
    playerShouldNotResumeInBackground_ = false;
    std::weak_ptr<AudioPlayableDelegate> self =
        std::static_pointer_cast<AudioPlayableDelegate>(shared_from_this());
    switch (request.kind) {
        case SourceKind::timer:
            audioPlayable_ = dependencies_.sources->makeTimer(request.length, request.bellInterval, self);
            break;
        case SourceKind::breathing:
            // Breathing needs background sounds to be enabled, and the factory may still answer
            // null, so the code below tests the source before using it.
            if (melodyManager_) audioPlayable_ = dependencies_.sources->makeBreathing(self);
            break;
        case SourceKind::currentAudio: {
            // A missing choice, a choice without an audio and an address that does not parse all
            // end in the same empty case.
            const auto address = currentMeditationAudio_ && currentMeditationAudio_->audio
                                     ? foundation::URL::make(currentMeditationAudio_->audio->url)
                                     : std::nullopt;
            if (!address) {
                // Nothing to load; the screens show the loading state.
                setStatus(MeditationPlayableStatus::downloading());
                break;
            }
            if (const auto copy = downloadedCopy(*address)) {
                setupOrReloadStream(*copy, true);
            } else {
                // Set before the stream is made, because the stream is asked to load during its
                // creation; set afterwards, this could overwrite a newer status that the load
                // reported.
                setStatus(MeditationPlayableStatus::downloading());
                setupOrReloadStream(*address, false);
            }
            break;
        }
    }
    if (audioPlayable_) audioPlayable_->setVolume(1);
    if (auto listener = this->listener(); listener && audioPlayable_) {
        listener->audioSourceBuilt(audioPlayable_->currentTime(), audioPlayable_->duration());
    }
}

std::optional<foundation::URL> MeditationPlayer::downloadedCopy(const foundation::URL& remote) const {
    if (!dependencies_.downloads) return std::nullopt;
    auto local = dependencies_.downloads->localFileURL(remote);
    // A copy that does not open as audio is as good as none: the stream plays instead.
    if (!local || !media::AVAudioFile::forReading(*local)) return std::nullopt;
    return local;
}

void MeditationPlayer::setupOrReloadStream(const foundation::URL& url, bool offline) {
    trace(dependencies_.debugLogs, "--setupOrReloadStream--");
    std::weak_ptr<AudioPlayableDelegate> self =
        std::static_pointer_cast<AudioPlayableDelegate>(shared_from_this());
    audioPlayable_ = dependencies_.sources->makeStream(url, offline, self);
    // Empty when the factory returns a source of another type. The pointer is weak, so
    // `audioPlayable_` alone decides how long the player holds the stream.
    stream_ = std::dynamic_pointer_cast<AudioStreamingPlayer>(audioPlayable_);
}

void MeditationPlayer::selectPreferredAudioForStart() {
    // Creation already chose this audio: its source (built or on the way) serves the start too,
    // so the media is not loaded twice.
    const auto preferred =
        currentItem().preferredAudio(PlayerPreferences(dependencies_.settings).rememberedAudio());
    // Reuse needs the same audio, a source that exists or is queued, and no error. After a failure
    // the start therefore loads again even though the choice has not changed.
    const bool alreadyChosen = currentMeditationAudio_ == preferred &&
                               (audioPlayable_ || sourceBuildPending_) &&
                               playableStatus_.statusCase() != MeditationPlayableStatus::Case::error;
    if (!alreadyChosen) {
        selectPreferredAudio();
        return;
    }
    setState(MeditationPlayablePlayingState::paused);
}

void MeditationPlayer::selectPreferredAudio() {
    // Reads the current item, so the queue has to move to the new item before it calls
    // loadCurrentItem.
    currentMeditationAudio_ =
        currentItem().preferredAudio(PlayerPreferences(dependencies_.settings).rememberedAudio());
    setState(MeditationPlayablePlayingState::paused);
    rebuildForCurrentAudio();
}

void MeditationPlayer::selectAudio(const PlayerAudio& audio) {
    // Remembered before the rebuild, so later calls to preferredAudio are given this choice. The
    // source itself changes when the queued build runs; two quick selections build only the
    // second.
    PlayerPreferences(dependencies_.settings).rememberAudio(audio);
    currentMeditationAudio_ = audio;
    setState(MeditationPlayablePlayingState::paused);
    rebuildForCurrentAudio();
}

void MeditationPlayer::rebuildForCurrentAudio() {
    setupAudioPlayable({SourceKind::currentAudio, 0, std::nullopt});
}

// MARK: play, pause, seek

void MeditationPlayer::play(bool fromCommandCenter) {
    trace(dependencies_.debugLogs, std::string("play(fromCommandCenter: ") + text(fromCommandCenter));
    if (!audioPlayable_) return;
    const auto kind = currentItem().kind.kindCase();
    // Open and breathing sessions may play without a known length; the other kinds need a positive
    // duration first.
    if (kind == Case::open || kind == Case::breathing || audioPlayable_->duration() > 0)
        audioPlayable_->play();
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(kMelodyStartDelay, [weak] {
        auto self = weak.lock();
        // The state is checked again after the delay: a pause within the half second keeps the
        // background sound from starting over a silent session.
        if (self && self->state_ == MeditationPlayablePlayingState::playing && self->melodyPlayer_)
            self->melodyPlayer_->play();
    });
    setState(MeditationPlayablePlayingState::playing);
    if (!fromCommandCenter) updateNowPlayingInfo();
}

void MeditationPlayer::pause(bool fromCommandCenter) {
    trace(dependencies_.debugLogs, std::string("pause(fromCommandCenter: ") + text(fromCommandCenter));
    if (!audioPlayable_) return;
    audioPlayable_->pause();
    if (melodyPlayer_) melodyPlayer_->pause();
    setState(MeditationPlayablePlayingState::paused);
    if (!fromCommandCenter) updateNowPlayingInfo();
    recordListening();
    // The source is tested again because setState calls the listener, which may have closed the
    // session. A pause at 59 seconds leaves an open session incomplete; one at exactly 60
    // completes it.
    if (currentItem().kind.kindCase() == Case::open && audioPlayable_ &&
        audioPlayable_->currentTime() >= kOpenSessionCompletionSeconds) {
        markSessionCompleted();
    }
}

void MeditationPlayer::seekBy(double seconds, bool fromCommandCenter) {
    if (!audioPlayable_) return;
    // With a source of 600 seconds at 590, a skip of 15 is refused, since only 10 remain, and a
    // skip of 10 is let through. At position 5, a skip of -15 gives a remembered target of 0.
    const double duration = audioPlayable_->duration();
    const double position = audioPlayable_->currentTime();
    // A forward skip past the end is refused.
    if (duration - position < seconds) return;
    fromSeek_ = position;
    toSeek_ = std::max(0.0, position + seconds);
    audioPlayable_->seekBy(seconds);
    if (!fromCommandCenter) updateNowPlayingInfo();
    // A source without a rate counts as playing here. A rate of exactly 0 leaves the flag as it
    // was, so a seek while paused does not mark the session for resuming after buffering.
    const auto rate = audioPlayable_ ? audioPlayable_->playerRate() : std::nullopt;
    if (!rate || *rate != 0) playerWasPlayingBeforeBuffering_ = true;
}

void MeditationPlayer::seekTo(double seconds, bool fromCommandCenter) {
    if (!audioPlayable_) return;
    // The old position is read before the source moves, as afterwards it would already be the new
    // one. The remembered target is kept at 0 or above.
    fromSeek_ = audioPlayable_->currentTime();
    toSeek_ = std::max(0.0, seconds);
    audioPlayable_->goTo(seconds);
    if (!fromCommandCenter) updateNowPlayingInfo();
    const auto rate = audioPlayable_ ? audioPlayable_->playerRate() : std::nullopt;
    if (!rate || *rate != 0) playerWasPlayingBeforeBuffering_ = true;
}

// Having no source is kept apart from being at position 0, so the queue can tell the two cases.
std::optional<double> MeditationPlayer::sourceCurrentTime() const {
    if (!audioPlayable_) return std::nullopt;
    return audioPlayable_->currentTime();
}

// MARK: state and listening

void MeditationPlayer::setState(MeditationPlayablePlayingState state) {
    // Stored before the listener is told, so state() read from inside the callback gives the new
    // value. There is no comparison with the old state: setting the same one again is reported
    // again.
    state_ = state;
    if (auto listener = this->listener()) listener->playingStateChanged(state_, playableStatus_);
}

void MeditationPlayer::setStatus(MeditationPlayableStatus status) {
    playableStatus_ = std::move(status);
    if (auto listener = this->listener()) listener->playableStatusChanged(playableStatus_);
}

void MeditationPlayer::updatePlayingProgress(double fraction) {
    playingProgress_ = fraction;
    // The fraction is stored even in the background, so playingProgress() stays current while the
    // listener is left alone.
    if (applicationState_ == ApplicationState::background) return;
    if (auto listener = this->listener()) {
        listener->playingProgressChanged(fraction, audioPlayable_ ? audioPlayable_->currentTime() : 0,
                                         audioPlayable_ ? audioPlayable_->duration() : 0);
    }
}

void MeditationPlayer::waitForTutorialThenPlay() {
    std::weak_ptr<MeditationPlayer> weak = weak_from_this();
    // Takes a single "not showing" value, so one call starts playback at most once. The
    // subscription is stored in the player and refers to it weakly, which avoids a cycle that
    // would keep the player alive.
    showingTutorial_.first([](const bool& showing) { return !showing; })
        .sink([weak](const bool&) {
            if (auto self = weak.lock()) self->play(false);
        })
        .store(cancelables_);
}

void MeditationPlayer::listeningTick() {
    // Checked before the tick because one more second on the largest 64-bit value would overflow,
    // which is undefined for signed integers.
    if (state_ == MeditationPlayablePlayingState::playing &&
        accountant_.sessionSeconds() == std::numeric_limits<std::int64_t>::max()) {
        foundation::fatalError("MeditationPlayer: the session's seconds overflowed");
    }
    // The tick is passed on in every state, together with that state, rather than only while
    // playing.
    accountant_.tick(state_);
}

void MeditationPlayer::recordListening() { accountant_.recordListening(currentItem()); }

void MeditationPlayer::markSessionCompleted() { accountant_.markSessionCompleted(currentItem()); }

void MeditationPlayer::closeListeningRecord() { accountant_.closeListeningRecord(currentItem()); }

void MeditationPlayer::repeatModeChangedByPlayer(RepeatMode mode) {
    if (auto listener = this->listener()) listener->repeatModeChanged(mode);
}

void MeditationPlayer::sessionFinished() {
    if (auto listener = this->listener()) listener->sessionFinished();
}

// MARK: background sound

void MeditationPlayer::chooseMelodyFromSettings() {
    // A saved path comes first, then the first melody in the list. With background sounds
    // disabled, or an empty list and nothing saved, no file is chosen.
    const auto saved = dependencies_.settings->savedMelodyURLPath();
    if (saved && melodyManager_) {
        currentMelodyFile_ = AudioMelodyManager::melody(*saved);
    } else if (melodyManager_) {
        const auto all = AudioMelodyManager::allMelodies();
        currentMelodyFile_ = all.empty() ? std::nullopt : std::optional(all.front());
    } else {
        currentMelodyFile_.reset();
    }
    rebuildMelodyPlayer();
}

void MeditationPlayer::rebuildMelodyPlayer() {
    // The old player is stopped before it is released, so two background sounds do not overlap.
    if (melodyPlayer_) melodyPlayer_->stop();
    melodyPlayer_.reset();
    if (!currentMelodyFile_) {
        // A silent loop keeps audio running while only a timer plays.
        if (isTimerKind() && melodyManager_) {
            const auto all = AudioMelodyManager::allMelodies();
            if (!all.empty()) {
                melodyPlayer_ = AudioMelodyPlayer::make(all.front());
                melodyPlayer_->setVolume(0);
                melodyPlayer_->updateCrossfadeVolumes();
            }
        }
    } else {
        melodyPlayer_ = AudioMelodyPlayer::make(*currentMelodyFile_);
        melodyPlayer_->setVolume(kMelodyVolume);
        applyMelodyVolume();
    }
    // A sound changed in the middle of a session carries on at once; otherwise the next play()
    // starts it.
    if (melodyPlayer_ && state_ == MeditationPlayablePlayingState::playing) melodyPlayer_->play();
}

void MeditationPlayer::applyMelodyVolume() {
    if (!melodyPlayer_) return;
    // Returns before the saved volume is read, since applying that would make the silent loop
    // audible.
    if (isTimerKind() && !currentMelodyFile_) {
        melodyPlayer_->setVolume(0);
        melodyPlayer_->updateCrossfadeVolumes();
        return;
    }
    melodyPlayer_->setVolume(kMelodyVolume);
    melodyPlayer_->updateCrossfadeVolumes();
    // The default goes in first and stays when nothing was saved. A saved volume then takes the
    // same path as a volume set by the user.
    if (const auto saved = dependencies_.settings->melodyVolume()) setMelodyVolume(*saved);
}

void MeditationPlayer::setMelody(const MelodyFile& file) {
    PlayerPreferences(dependencies_.settings).rememberMelody(file);
    // The file has to be set before the rebuild, which picks the new player from it.
    currentMelodyFile_ = file;
    rebuildMelodyPlayer();
}

void MeditationPlayer::disableMelody() {
    PlayerPreferences(dependencies_.settings).rememberMelodyDisabled();
    // With no file the rebuild leaves timer kinds a silent loop, provided background sounds are
    // enabled, and other kinds no background player at all.
    currentMelodyFile_.reset();
    rebuildMelodyPlayer();
}

void MeditationPlayer::setMelodyVolume(float volume) {
    // A timer's loop without a chosen sound only keeps the audio running: it stays silent, and
    // the volume is kept for the sound chosen later.
    const bool silentLoop = isTimerKind() && !currentMelodyFile_;
    // Passing null stores the volume without touching a player.
    PlayerPreferences(dependencies_.settings)
        .setMelodyVolume(volume, silentLoop ? nullptr : melodyPlayer_.get());
}

float MeditationPlayer::melodyVolume() const {
    return static_cast<float>(
        PlayerPreferences(dependencies_.settings)
            .melodyVolume(currentItem().kind, currentMelodyFile_.has_value(), melodyPlayer_.get()));
}

void MeditationPlayer::fadeOutMelodyNearEnd() {
    const auto kind = currentItem().kind.kindCase();
    const bool fades = kind == Case::timed || kind == Case::open || kind == Case::regular ||
                       kind == Case::sleepStory || kind == Case::tutorial || kind == Case::breathing;
    if (!fades || !audioPlayable_ || !melodyPlayer_) return;
    const double remaining = audioPlayable_->duration() - audioPlayable_->currentTime();
    // Zero or less remaining also covers sources that report no length, so they never fade. At 5
    // seconds or more the volume is left alone.
    if (remaining <= 0 || remaining >= kFadeOutSeconds || melodyPlayer_->volume() <= 0) return;
    // Each call scales the volume left by the call before, so the fade gets steeper than a
    // straight line. From 0.15 with 4 seconds left it becomes 0.12, and with 3 seconds left 0.072.
    melodyPlayer_->setVolume(melodyPlayer_->volume() * static_cast<float>(remaining / kFadeOutSeconds));
    melodyPlayer_->updateCrossfadeVolumes();
}

// MARK: close

void MeditationPlayer::close() { teardown(); }

// Reached from close() and again from the destructor. Each pointer is tested before use and reset
// afterwards, so the second pass skips the players and the timer. Sources are stopped before they
// are released because others may still share them through audioPlayable().
void MeditationPlayer::teardown() {
    if (audioPlayable_) audioPlayable_->stop();
    audioPlayable_.reset();
    stream_.reset();
    if (melodyPlayer_) melodyPlayer_->stop();
    melodyPlayer_.reset();
    if (timer_) timer_->invalidate();
    timer_.reset();
    disableRemoteCommands();
    // Our own handlers go in every case, so none outlives the session on the shared centres.
    system_.stop();
}

}  // namespace zova
