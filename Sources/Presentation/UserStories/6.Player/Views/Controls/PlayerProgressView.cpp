/*
 * Draws the played share as a thumb on a bar and turns a drag of that thumb into a seek. A press
 * and a pan recognizer run together on one control: the press enlarges the thumb, the pan moves it
 * and sends the seek. They share isPanning_, and whichever ends first clears it and runs the
 * release, so the other skips that step. Playback position and finger position are kept as
 * separate fractions, and updatePosition chooses between them, which keeps the thumb under the
 * finger while audio plays on.
 */
#include "Presentation/UserStories/6.Player/Views/Controls/PlayerProgressView.hpp"

#include <algorithm>
#include <chrono>

#include "Services/MeditationPlayer/MeditationPlayable.hpp"
#include "Services/PlayerContract/AudioPlayable.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/CGAffineTransform.hpp"
#include "ui/UIColor.hpp"
#include "ui/UILongPressGestureRecognizer.hpp"
#include "ui/UIPanGestureRecognizer.hpp"
#include "ui/UIViewAnimationOptions.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {
namespace {

double clampUnit(double value) { return std::clamp(value, 0.0, 1.0); }

// The cast is required because chrono does not implicitly convert a floating-point count to an
// integer one; any part below a nanosecond is cut off.
std::chrono::nanoseconds seconds(double value) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(value));
}

}  // namespace

PlayerProgressView::PlayerProgressView(Private, Flags flags) : flags_(flags) {}

std::shared_ptr<PlayerProgressView> PlayerProgressView::make(Flags flags) {
    auto view = std::make_shared<PlayerProgressView>(Private{}, flags);
    // Runs after construction because setUp calls shared_from_this, which throws while no
    // shared_ptr owns the object yet.
    view->setUp();
    return view;
}

void PlayerProgressView::setUp() {
    progressView_ = ui::UIProgressView::make();
    progressView_->setProgressTintColor(ui::UIColor::white());
    progressView_->setTrackTintColor(ui::UIColor::white().withAlphaComponent(0.3));
    addSubview(progressView_);
    positionCenterView_ = ui::UIView::make();
    positionCenterView_->setBackgroundColor(ui::UIColor::white());
    positionCenterView_->isUserInteractionEnabled = false;
    // Without panning, positionView_ and panView_ stay null, so later code tests them before use.
    // hideCenterView counts only in that case; a draggable bar shows its dot regardless.
    if (flags_.isPanningEnable) {
        positionView_ = ui::UIView::make();
        positionView_->setBackgroundColor(ui::UIColor::white().withAlphaComponent(0.48));
        positionView_->isUserInteractionEnabled = false;
        panView_ = ui::UIControl::make();
        addSubview(positionView_);
        addSubview(positionCenterView_);
        // Added last so that it lies above the thumb and dot and receives the touches.
        addSubview(panView_);
        auto self = std::static_pointer_cast<PlayerProgressView>(shared_from_this());
        auto pan = std::make_shared<ui::UIPanGestureRecognizer>();
        pan->delaysTouchesBegan = false;
        pan->addTarget(self, &PlayerProgressView::panWithGr);
        pan->delegate = self;
        auto press = std::make_shared<ui::UILongPressGestureRecognizer>();
        // Zero makes the press begin on touch-down, so the thumb reacts before the finger has
        // moved.
        press->minimumPressDuration = 0;
        press->addTarget(self, &PlayerProgressView::longPressWithGr);
        press->delegate = self;
        ui::addGestureRecognizer(panView_, pan);
        ui::addGestureRecognizer(panView_, press);
    } else if (!flags_.hideCenterView) {
        addSubview(positionCenterView_);
    }
    progressView_->setHidden(flags_.hideProgressBar);
    showDownloadProgress();
    updatePosition();
}

void PlayerProgressView::showDownloadProgress() {
    progressView_->setProgress(static_cast<float>(clampUnit(downloadProgress)), false);
}

void PlayerProgressView::layoutSubviews() {
    const auto size = bounds().size;
    const auto barHeight = progressView_->intrinsicContentSize().height;
    progressView_->setFrame({0, (size.height - barHeight) / 2, size.width, barHeight});
    const ui::CGFloat thumb = isPanning_ ? 2 * thumbSide : thumbSide;
    const ui::CGFloat dot = isPanning_ ? 2 * dotSide : dotSide;
    // Sized with the identity transform so that a running scale animation is not baked in.
    for (auto& [view, side] : {std::pair{positionView_, thumb}, std::pair{positionCenterView_, dot}}) {
        if (!view) continue;
        const auto transform = view->transform();
        view->setTransform(ui::CGAffineTransform::identity());
        view->setBounds({0, 0, side, side});
        view->layer()->setCornerRadius(side / 2);
        view->setClipsToBounds(true);
        view->setTransform(transform);
    }
    // The touch target follows the thumb's size: 18 + 2 * 10 = 38 points at rest, 56 while
    // pressed.
    if (panView_) {
        const ui::CGFloat target = thumb + 2 * touchOutset;
        panView_->setBounds({0, 0, target, target});
    }
    // Setting bounds leaves the centres alone, and these depend on the width, so they are worked
    // out again here.
    updatePosition();
}

// The finger's fraction wins during a press and for the short hold after it; otherwise the
// playback fraction is shown.
void PlayerProgressView::updatePosition() {
    const double fraction =
        (isPanning_ || !isPositionAllowedToChange_) ? changingAudioProgress : audioProgress;
    const auto size = bounds().size;
    const ui::CGPoint centre{static_cast<ui::CGFloat>(fraction) * size.width, size.height / 2};
    for (const auto& view : {positionView_, positionCenterView_, std::shared_ptr<ui::UIView>(panView_)})
        if (view) view->setCenter(centre);
}

// The touch target can reach past the bar. At fraction 0 its 38 points are centred on x = 0, so 19
// of them lie left of the bounds and would get no touches without this test.
bool PlayerProgressView::pointInside(ui::CGPoint point) const {
    if (panView_ && panView_->frame().contains(point)) return true;
    return UIView::pointInside(point);
}

void PlayerProgressView::longPressWithGr(ui::UILongPressGestureRecognizer& recognizer) {
    switch (recognizer.state()) {
        case ui::UIGestureRecognizerState::began:
            // Copied before isPanning_ is set: updatePosition then switches to this fraction, and
            // an old value would make the thumb jump.
            changingAudioProgress = clampUnit(audioProgress);
            updatePosition();
            isPanning_ = true;
            setNeedsLayout();
            layoutIfNeeded();
            setThumbScale(2, pressGrowSeconds);
            break;
        case ui::UIGestureRecognizerState::ended:
            // The pan may have ended first and already released the thumb.
            if (!isPanning_) break;
            isPanning_ = false;
            setNeedsLayout();
            layoutIfNeeded();
            release();
            break;
        default:
            break;
    }
}

void PlayerProgressView::panWithGr(ui::UIPanGestureRecognizer& recognizer) {
    const auto translation = recognizer.translation(this).x;
    switch (recognizer.state()) {
        case ui::UIGestureRecognizerState::began:
            moveBy(translation);
            if (auto listener = delegate.lock())
                if (auto player = listener->progressMeditationPlayer())
                    listener->progressDidBeginDrag(player->state());
            break;
        case ui::UIGestureRecognizerState::changed:
            moveBy(translation);
            break;
        case ui::UIGestureRecognizerState::ended:
        case ui::UIGestureRecognizerState::cancelled:
            moveBy(translation);
            // Stands outside the isPanning_ test because the press may end first and clear the
            // flag; the seek must still be sent.
            seekToAudioProgress();
            if (isPanning_) {
                isPanning_ = false;
                setNeedsLayout();
                layoutIfNeeded();
                release();
            }
            break;
        default:
            break;
    }
    // Zeroed after each event, so the next translation is the movement since this one. moveBy adds
    // it to the thumb's current centre and would otherwise count earlier movement again.
    recognizer.setTranslation({0, 0}, this);
}

// Shifts the thumb by a step, kept within the bar. With a width of 300 and the centre at 90, a
// step of 30 gives x = 120 and a fraction of 0.4.
void PlayerProgressView::moveBy(ui::CGFloat translation) {
    const auto width = bounds().width();
    const auto current = positionCenterView_->center().x;
    const auto x = std::clamp(current + translation, ui::CGFloat(0), width);
    // A bar of no width has no position to take from the finger.
    if (width > 0) changingAudioProgress = clampUnit(x / width);
    updatePosition();
    // The seek reads audioProgress, so the finger's fraction is stored there too.
    audioProgress = changingAudioProgress;
}

void PlayerProgressView::seekToAudioProgress() {
    auto listener = delegate.lock();
    if (!listener) return;
    auto player = listener->progressMeditationPlayer();
    if (!player) return;
    const auto source = player->audioPlayable();
    const double duration = source ? source->duration() : 0;
    // The fraction becomes a time: 0.4 of a 600-second track seeks to 240.
    player->seekTo(audioProgress * duration, false);
}

// Shrinks the thumb and holds it at the finger's fraction for releaseSeconds, so that progress
// updates arriving meanwhile do not pull it away. The end of the hold moves nothing itself; the
// next updatePosition call shows audioProgress again. The weak pointer lets the view be destroyed
// during the wait.
void PlayerProgressView::release() {
    setThumbScale(1, releaseSeconds);
    isPositionAllowedToChange_ = false;
    std::weak_ptr<ui::UIView> weakSelf = weak_from_this();
    foundation::DispatchQueue::main()->asyncAfter(seconds(releaseSeconds), [weakSelf] {
        if (auto self = std::static_pointer_cast<PlayerProgressView>(weakSelf.lock()))
            self->isPositionAllowedToChange_ = true;
    });
}

void PlayerProgressView::setThumbScale(ui::CGFloat scale, double duration) {
    auto thumb = positionView_;
    auto dot = positionCenterView_;
    ui::UIView::animate(duration, 0, ui::UIViewAnimationOptions::curveEaseOut, [thumb, dot, scale] {
        const auto transform = ui::CGAffineTransform::scale(scale, scale);
        if (thumb) thumb->setTransform(transform);
        if (dot) dot->setTransform(transform);
    });
}

}  // namespace zova
