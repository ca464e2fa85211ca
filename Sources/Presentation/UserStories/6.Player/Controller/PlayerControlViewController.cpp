/*
 * Links the transport buttons and a playback session in both directions. A play tap redraws the
 * button before commanding the session, while reports from the session update the control and,
 * except for download progress, go on to the delegate. The control is built on first use rather
 * than in the constructor, because its wiring needs a shared pointer to this object. Soon after
 * loading, a delayed check presses play if the button does not show playback yet.
 */
#include "Presentation/UserStories/6.Player/Controller/PlayerControlViewController.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "Presentation/SharedElements/PressEffects/GestureRecognizerType.hpp"
#include "Services/MeditationPlayer/MeditationPlayable.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIColor.hpp"

namespace zova {
namespace {

using Status = MeditationPlayableStatus::Case;
using Playing = MeditationPlayablePlayingState;

// Seconds between two progress reports that count as a steady stream; both bounds are exclusive.
constexpr double kSteadyReportMin = 0.5;
constexpr double kSteadyReportMax = 1.5;

double clampUnit(double value) { return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0; }

}  // namespace

PlayerControlViewController::PlayerControlViewController(Private, std::shared_ptr<MeditationPlayable> player,
                                                         PlayerState appearance)
    : meditationPlayer_(std::move(player)), appearance_(appearance) {
    // Gives the first progress report a real moment to be measured from.
    lastProgressTime_ = foundation::Clock::shared()->now();
}

std::shared_ptr<PlayerControlViewController> PlayerControlViewController::make(
    std::shared_ptr<MeditationPlayable> player, PlayerState appearance) {
    // Later code reads the item at `currentIndex()` without checking for an empty list, so such a
    // session stops here.
    if (!player || player->meditations().empty())
        foundation::fatalError("The transport controls need a session with a current item");
    return std::make_shared<PlayerControlViewController>(Private{}, std::move(player), appearance);
}

bool PlayerControlViewController::isTimerItem() const {
    const auto& kind = meditationPlayer_->meditations().at(meditationPlayer_->currentIndex()).kind;
    const auto which = kind.kindCase();
    return which == MeditationKind::Case::timed || which == MeditationKind::Case::open ||
           which == MeditationKind::Case::breathing;
}

// Reads the audio source afresh, giving 0 while the session has none.
double PlayerControlViewController::audioTime() const {
    auto source = meditationPlayer_->audioPlayable();
    return source ? source->currentTime() : 0;
}

double PlayerControlViewController::audioDuration() const {
    auto source = meditationPlayer_->audioPlayable();
    return source ? source->duration() : 0;
}

const std::shared_ptr<PlayerControlView>& PlayerControlViewController::control() {
    if (!control_) buildControl();
    return control_;
}

void PlayerControlViewController::buildControl() {
    const auto& item = meditationPlayer_->meditations().at(meditationPlayer_->currentIndex());
    // The kind comes from the item that is current at first use; moving to another item does not
    // rebuild the control.
    control_ = PlayerControlView::make(PlayerControlView::kindFor(item.kind), appearance_);
    auto self = std::static_pointer_cast<PlayerControlViewController>(shared_from_this());
    std::weak_ptr<PlayerControlViewController> weakSelf = self;
    // The gesture's closure holds this controller weakly, since the controller owns the control
    // and a strong capture would form a cycle.
    control_->playButton()->addHighlightingGesture(GestureRecognizerType::default_, [weakSelf] {
        if (auto strong = weakSelf.lock()) strong->playButtonTap();
    });
    // The same two side buttons seek by 15 seconds in a regular control and change the item in the
    // others that show them.
    if (control_->kind() == PlayerControlView::Kind::regular) {
        control_->leftButton()->addTarget(self, &PlayerControlViewController::backButtonTap,
                                          ui::UIControlEvents::touchUpInside);
        control_->rightButton()->addTarget(self, &PlayerControlViewController::forwardButtonTap,
                                           ui::UIControlEvents::touchUpInside);
    } else if (control_->showsSideButtons()) {
        control_->leftButton()->addTarget(self, &PlayerControlViewController::previousButtonTap,
                                          ui::UIControlEvents::touchUpInside);
        control_->rightButton()->addTarget(self, &PlayerControlViewController::nextButtonTap,
                                           ui::UIControlEvents::touchUpInside);
    }
    control_->progressView()->delegate = self;
}

void PlayerControlViewController::viewDidLoad() {
    view()->setBackgroundColor(ui::UIColor::clear());
    view()->addSubview(control());
    control_->seekInterval = seekSeconds;
    control_->refreshSeekLabels();
    // Mirrors the status the session already has, as reports sent before now may have been missed.
    applyStatus(meditationPlayer_->playableStatus());
    std::weak_ptr<PlayerControlViewController> weakSelf =
        std::static_pointer_cast<PlayerControlViewController>(shared_from_this());
    foundation::DispatchQueue::main()->asyncAfter(
        std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(startCheckSeconds)),
        [weakSelf] {
            auto self = weakSelf.lock();
            // The controller may be gone after 0.6 seconds, or playback may have begun. In the
            // latter case `isPlayingDelayEnded_` stays false: the flag records that this check
            // pressed play, not that time passed.
            if (!self || self->control_->playingState == Playing::playing) return;
            self->playButtonTap();
            self->isPlayingDelayEnded_ = true;
        });
}

void PlayerControlViewController::viewDidLayoutSubviews() { control_->setFrame(view()->bounds()); }

// Changes the button and leaves the session alone, so a state reported by the session cannot come
// back to it as a command.
void PlayerControlViewController::setPlayingState(MeditationPlayablePlayingState state) {
    control_->playingState = state;
    control_->refreshPlayButton();
}

void PlayerControlViewController::playButtonTap() {
    const auto status = meditationPlayer_->playableStatus().statusCase();
    const auto playing = control_->playingState;
    // After an error the session gets no command; the tap just brings the button to paused.
    if (status == Status::error) {
        if (playing != Playing::paused) setPlayingState(Playing::paused);
        return;
    }
    switch (playing) {
        case Playing::playing:
            setPlayingState(Playing::paused);
            meditationPlayer_->pause(false);
            break;
        case Playing::paused:
            setPlayingState(Playing::playing);
            meditationPlayer_->play(false);
            break;
        case Playing::pseudoPlaying:
            // Timed, open and breathing items start the session from this state; other kinds just
            // show paused.
            if (isTimerItem()) {
                setPlayingState(Playing::playing);
                meditationPlayer_->play(false);
            } else {
                setPlayingState(Playing::paused);
            }
            break;
    }
}

void PlayerControlViewController::backButtonTap() { meditationPlayer_->seekBy(-seekSeconds, false); }
void PlayerControlViewController::forwardButtonTap() { meditationPlayer_->seekBy(seekSeconds, false); }
void PlayerControlViewController::previousButtonTap() { meditationPlayer_->playPrevious(); }
void PlayerControlViewController::nextButtonTap() { meditationPlayer_->playNext(); }

void PlayerControlViewController::applyStatus(const MeditationPlayableStatus& status) {
    // Download progress and duration are read again once the item is ready, before the control is
    // redrawn.
    if (status.statusCase() == Status::ready) refreshDownloadProgress();
    control()->state = status;
    control_->refreshState();
    // The button is not touched here; the session is told to pause.
    if (status.statusCase() == Status::error && control_->playingState != Playing::paused)
        meditationPlayer_->pause(false);
}

void PlayerControlViewController::playableStatusChanged(const MeditationPlayableStatus& status) {
    applyStatus(status);
    if (auto listener = delegate.lock()) listener->controlStatusChanged(status);
}

void PlayerControlViewController::playingStateChanged(MeditationPlayablePlayingState state,
                                                      const MeditationPlayableStatus& status) {
    setPlayingState(state);
    if (auto listener = delegate.lock()) listener->controlPlayingStateChanged(state, status);
}

void PlayerControlViewController::refreshDownloadProgress() {
    auto& bar = *control()->progressView();
    // The downloaded part is not drawn shorter than the played part: with 0.2 downloaded and 0.35
    // played, the bar shows 0.35.
    bar.downloadProgress = clampUnit(std::max(meditationPlayer_->downloadProgress(), bar.audioProgress));
    bar.showDownloadProgress();
    control_->totalSeconds = audioDuration();
    control_->refreshEndTime();
}

// The reported fraction is ignored; the shared refresh asks the session, so this path and a ready
// status give the same result.
void PlayerControlViewController::downloadProgressChanged(double) { refreshDownloadProgress(); }

void PlayerControlViewController::playingProgressChanged(double fraction, double, double) {
    auto& bar = *control()->progressView();
    const double q = std::min(fraction, 1.0);
    bar.audioProgress = clampUnit(q);
    bar.updatePosition();
    // Keeps the previous download value in the comparison, so a playback report can extend the
    // downloaded part but not shorten it.
    bar.downloadProgress = clampUnit(std::max({bar.downloadProgress, bar.audioProgress, q}));
    bar.showDownloadProgress();
    control_->currentSeconds = audioTime();
    control_->refreshCurrentTime();
    // A steady stream of changing reports while the audio runs means it plays, whatever the
    // button showed.
    const auto now = foundation::Clock::shared()->now();
    // Measured before the stored time is replaced at the end of this method.
    const double since = std::chrono::duration<double>(now - lastProgressTime_).count();
    auto source = meditationPlayer_->audioPlayable();
    // Reports 1 second apart, going from 0.10 to 0.11 with a non-zero rate, turn the button to
    // playing. A gap of 0.2 or 3 seconds does not, nor does a repeated fraction.
    if (since > kSteadyReportMin && since < kSteadyReportMax && lastProgress_ != fraction && source &&
        source->rate() != 0 && control_->playingState != Playing::playing)
        setPlayingState(Playing::playing);
    if (auto listener = delegate.lock()) listener->controlProgressChanged(audioTime(), fraction);
    // Stored after the comparison above, which needs the previous report's values.
    lastProgressTime_ = now;
    lastProgress_ = fraction;
}

void PlayerControlViewController::audioSourceBuilt(double currentTime, double duration) {
    // Uses the reported times instead of asking the audio source, then tells the delegate that the
    // current item changed.
    control()->totalSeconds = duration;
    control_->setCurrentTime(currentTime);
    control_->refreshEndTime();
    if (auto listener = delegate.lock()) listener->controlCurrentItemChanged();
}

// The mode itself is not passed on; the delegate learns just that it changed.
void PlayerControlViewController::repeatModeChanged(RepeatMode) {
    if (auto listener = delegate.lock()) listener->controlRepeatModeChangedByPlayer();
}

void PlayerControlViewController::sessionFinished() {
    if (auto listener = delegate.lock()) listener->controlSessionFinished();
}

}  // namespace zova
