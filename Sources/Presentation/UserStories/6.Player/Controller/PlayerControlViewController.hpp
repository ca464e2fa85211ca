#pragma once

#include <memory>
#include <optional>

#include "Presentation/UserStories/6.Player/Views/Controls/PlayerControlView.hpp"
#include "Services/MeditationPlayer/MeditationPlayableDelegate.hpp"
#include "foundation/Clock.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class MeditationPlayable;

// What the transport controls pass on: status and playing state for the screen, progress and
// item changes for its presenter.
class PlayerControlViewControllerDelegate {
public:
    virtual ~PlayerControlViewControllerDelegate() = default;
    virtual void controlStatusChanged(const MeditationPlayableStatus& status) = 0;
    virtual void controlPlayingStateChanged(MeditationPlayablePlayingState state,
                                            const MeditationPlayableStatus& status) = 0;
    virtual void controlProgressChanged(double seconds, double progress) = 0;
    virtual void controlCurrentItemChanged() = 0;
    virtual void controlSessionFinished() = 0;
    virtual void controlRepeatModeChangedByPlayer() = 0;
};

// The child controller of the player screen that holds the transport controls. It sends every
// tap to the session and is the session's one listener: it mirrors the session in the controls
// and passes what the screen and presenter need on to its delegate.
class PlayerControlViewController final : public ui::UIViewController,
                                          public MeditationPlayableDelegate,
                                          public PlayerProgressViewDelegate {
public:
    static constexpr double seekSeconds = 15;
    static constexpr double startCheckSeconds = 0.6;

    struct Private {
        explicit Private() = default;
    };
    PlayerControlViewController(Private, std::shared_ptr<MeditationPlayable> player, PlayerState appearance);
    // The session must have a current item.
    static std::shared_ptr<PlayerControlViewController> make(std::shared_ptr<MeditationPlayable> player,
                                                             PlayerState appearance);

    std::weak_ptr<PlayerControlViewControllerDelegate> delegate;

    const std::shared_ptr<PlayerControlView>& control();
    const std::shared_ptr<MeditationPlayable>& meditationPlayer() const { return meditationPlayer_; }
    std::optional<MeditationPlayablePlayingState> meditationPlayerSavedState() const { return savedState_; }
    bool isPlayingDelayEnded() const { return isPlayingDelayEnded_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void playButtonTap();
    void backButtonTap();
    void forwardButtonTap();
    void previousButtonTap();
    void nextButtonTap();

    // MeditationPlayableDelegate
    void playingStateChanged(MeditationPlayablePlayingState state,
                             const MeditationPlayableStatus& status) override;
    void playableStatusChanged(const MeditationPlayableStatus& status) override;
    void downloadProgressChanged(double fraction) override;
    void playingProgressChanged(double fraction, double currentTime, double duration) override;
    void audioSourceBuilt(double currentTime, double duration) override;
    void repeatModeChanged(RepeatMode mode) override;
    void sessionFinished() override;

    // PlayerProgressViewDelegate
    std::shared_ptr<MeditationPlayable> progressMeditationPlayer() const override {
        return meditationPlayer_;
    }
    void progressDidBeginDrag(MeditationPlayablePlayingState state) override { savedState_ = state; }

private:
    void buildControl();
    void applyStatus(const MeditationPlayableStatus& status);
    void setPlayingState(MeditationPlayablePlayingState state);
    void refreshDownloadProgress();
    bool isTimerItem() const;
    double audioTime() const;
    double audioDuration() const;

    std::shared_ptr<MeditationPlayable> meditationPlayer_;
    PlayerState appearance_;
    std::shared_ptr<PlayerControlView> control_;
    foundation::Clock::TimePoint lastProgressTime_{};
    double lastProgress_ = 0;
    std::optional<MeditationPlayablePlayingState> savedState_;
    bool isPlayingDelayEnded_ = false;
};

}  // namespace zova
