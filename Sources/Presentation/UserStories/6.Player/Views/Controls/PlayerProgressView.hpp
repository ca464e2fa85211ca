#pragma once

#include <memory>

#include "ui/UIControl.hpp"
#include "ui/UIGestureRecognizerDelegate.hpp"
#include "ui/UIProgressView.hpp"
#include "ui/UIView.hpp"

namespace ui {
class UIPanGestureRecognizer;
class UILongPressGestureRecognizer;
}  // namespace ui

namespace zova {

class MeditationPlayable;
enum class MeditationPlayablePlayingState;

// The transport controls' side of a drag on the progress bar: the session to seek, and a place
// for the playing state the drag began in.
class PlayerProgressViewDelegate {
public:
    virtual ~PlayerProgressViewDelegate() = default;
    virtual std::shared_ptr<MeditationPlayable> progressMeditationPlayer() const = 0;
    virtual void progressDidBeginDrag(MeditationPlayablePlayingState savedState) = 0;
};

// The thin bar under the transport buttons: the downloaded share of the audio as a track and
// the played share as a round thumb that can be pressed and dragged to seek. The seek goes to
// the session when the finger lifts; for a moment after, the thumb stays where it was left.
class PlayerProgressView : public ui::UIView, public ui::UIGestureRecognizerDelegate {
public:
    static constexpr ui::CGFloat thumbSide = 18;
    static constexpr ui::CGFloat dotSide = 8;
    static constexpr ui::CGFloat touchOutset = 10;
    static constexpr double pressGrowSeconds = 0.18;
    static constexpr double releaseSeconds = 0.22;

    struct Flags {
        bool isPanningEnable = true;
        bool hideCenterView = false;
        bool hideProgressBar = false;
    };

    struct Private {
        explicit Private() = default;
    };
    PlayerProgressView(Private, Flags flags);
    static std::shared_ptr<PlayerProgressView> make(Flags flags);

    std::weak_ptr<PlayerProgressViewDelegate> delegate;
    double downloadProgress = 0;
    double audioProgress = 0;
    double changingAudioProgress = 0;

    // Moves the thumb to the fraction it should show now.
    void updatePosition();
    void showDownloadProgress();

    bool isPanning() const { return isPanning_; }
    bool isPositionAllowedToChange() const { return isPositionAllowedToChange_; }
    const Flags& flags() const { return flags_; }
    const std::shared_ptr<ui::UIProgressView>& progressView() const { return progressView_; }
    const std::shared_ptr<ui::UIView>& positionView() const { return positionView_; }
    const std::shared_ptr<ui::UIView>& positionCenterView() const { return positionCenterView_; }
    const std::shared_ptr<ui::UIControl>& panView() const { return panView_; }

    void layoutSubviews() override;
    bool pointInside(ui::CGPoint point) const override;
    bool shouldRecognizeSimultaneously(ui::UIGestureRecognizer&, ui::UIGestureRecognizer&) override {
        return true;
    }

    void panWithGr(ui::UIPanGestureRecognizer& recognizer);
    void longPressWithGr(ui::UILongPressGestureRecognizer& recognizer);

private:
    void setUp();
    void moveBy(ui::CGFloat translation);
    void seekToAudioProgress();
    void release();
    void setThumbScale(ui::CGFloat scale, double duration);

    Flags flags_;
    std::shared_ptr<ui::UIProgressView> progressView_;
    std::shared_ptr<ui::UIView> positionView_;
    std::shared_ptr<ui::UIView> positionCenterView_;
    std::shared_ptr<ui::UIControl> panView_;
    bool isPositionAllowedToChange_ = true;
    bool isPanning_ = false;
};

}  // namespace zova
