#pragma once

#include <memory>

#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/6.Player/Views/Controls/PlayerProgressView.hpp"
#include "Services/ContentStore/MeditationKind.hpp"
#include "Services/PlayerContract/MeditationPlayablePlayingState.hpp"
#include "Services/PlayerContract/MeditationPlayableStatus.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The transport controls at the bottom of the player: the play/pause button, a pair of side
// buttons (15 s back and forward, or previous and next), the progress bar, the elapsed and
// total time and a spinner while the audio loads. It only shows; the controller acts.
class PlayerControlView : public ui::UIView {
public:
    enum class Kind { regular, timed, open, musicAlbum, soundscape, breathing };

    static constexpr ui::CGFloat playButtonSide = 60;
    static constexpr ui::CGFloat playImageSide = 32;
    static constexpr ui::CGFloat sideInset = 30;
    static constexpr ui::CGFloat topInset = 12;
    static constexpr ui::CGFloat bottomGap = 38;
    static constexpr ui::CGFloat buttonSpacing = 38;
    static constexpr ui::CGFloat buttonOutset = 10;
    static constexpr ui::CGFloat barHeight = 16;
    static constexpr ui::CGFloat labelGap = 8;
    static constexpr ui::CGFloat spinnerSide = 20;
    static constexpr double readyFadeSeconds = 0.85;

    static Kind kindFor(const MeditationKind& kind);
    static PlayerProgressView::Flags progressFlags(Kind kind);

    struct Private {
        explicit Private() = default;
    };
    PlayerControlView(Private, Kind kind, PlayerState appearance);
    static std::shared_ptr<PlayerControlView> make(Kind kind, PlayerState appearance);

    Kind kind() const { return kind_; }
    PlayerState appearance() const { return appearance_; }
    MeditationPlayableStatus state = MeditationPlayableStatus::notReady();
    MeditationPlayablePlayingState playingState = MeditationPlayablePlayingState::pseudoPlaying;
    double currentSeconds = 0;
    double totalSeconds = 0;
    double seekInterval = 0;

    // The image for `playingState`: pause while playing (and while a timer kind starts).
    void refreshPlayButton();
    void refreshCurrentTime();
    void refreshEndTime();
    // The ready look (faded in) or the loading look, by `state`.
    void refreshState();
    void refreshSeekLabels();
    // Elapsed time from seconds, with the thumb moved to match.
    void setCurrentTime(double seconds);
    // The image the play button shows now (for tests and screenshots).
    const char* playButtonImageName() const;
    bool showsSideButtons() const;
    bool showsTimeLabels() const;
    // The height the controls need (the view's height constraint follows it).
    ui::CGFloat preferredHeight() const;

    const std::shared_ptr<BottomButton>& playButton() const { return playButton_; }
    const std::shared_ptr<ui::UIButton>& leftButton() const { return leftButton_; }
    const std::shared_ptr<ui::UIButton>& rightButton() const { return rightButton_; }
    const std::shared_ptr<PlayerProgressView>& progressView() const { return progressView_; }
    const std::shared_ptr<ui::UILabel>& currentTimeLabel() const { return currentTimeLabel_; }
    const std::shared_ptr<ui::UILabel>& endTimeLabel() const { return endTimeLabel_; }
    const std::shared_ptr<ui::UILabel>& backSeekLabel() const { return backSeekLabel_; }
    const std::shared_ptr<ui::UILabel>& forwardSeekLabel() const { return forwardSeekLabel_; }
    const std::shared_ptr<ui::UIActivityIndicatorView>& loaderView() const { return loaderView_; }

    void layoutSubviews() override;

private:
    void setUp();
    void applyReadyLook();
    void applyLoadingLook();
    ui::CGFloat bottomSpace() const;
    void layoutButtons(const ui::CGRect& content);
    void layoutBarAndLabels(const ui::CGRect& content);

    Kind kind_;
    PlayerState appearance_;
    std::shared_ptr<ui::UIView> containerView_;
    std::shared_ptr<BottomButton> playButton_;
    std::shared_ptr<ui::UIButton> leftButton_;
    std::shared_ptr<ui::UIButton> rightButton_;
    std::shared_ptr<PlayerProgressView> progressView_;
    std::shared_ptr<ui::UILabel> backSeekLabel_;
    std::shared_ptr<ui::UILabel> forwardSeekLabel_;
    std::shared_ptr<ui::UILabel> currentTimeLabel_;
    std::shared_ptr<ui::UILabel> endTimeLabel_;
    std::shared_ptr<ui::UIActivityIndicatorView> loaderView_;
};

}  // namespace zova
