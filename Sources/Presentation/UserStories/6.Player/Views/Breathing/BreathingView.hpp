#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Presentation/SharedElements/ProgressRings/ZovaProgressView.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The animated guide of a breathing exercise: the word "base_inhale" or "base_exhale" and a
// ring segment that travels round a circle while a glow grows with the in-breath and shrinks
// with the out-breath. It has no clock: the player screen passes it, on every progress report
// of the breathing loop, whether the session plays, the application's state and the played
// fraction of the pass. The in-breath is the first 40 % of a pass, the out-breath the rest;
// each report starts a segment move that lasts until the next tenth is due.
class BreathingView : public ui::UIView {
public:
    enum class BreathingState { inhale, exhale, none };

    struct ConfigurationModel {
        bool playing = false;
        double progress = 0;
        MeditationPlayer::ApplicationState applicationPlayerState =
            MeditationPlayer::ApplicationState::foreground;

        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };

    static constexpr double kInhaleShare = 0.4;
    static constexpr const char* kFadeAnimationKey = "breathingTitleFade";

    // Views join the tree only once a shared_ptr holds them: make the view with `make`.
    explicit BreathingView(const ui::CGRect& frame = {});
    static std::shared_ptr<BreathingView> make(const ui::CGRect& frame = {});

    void update(bool playing, MeditationPlayer::ApplicationState applicationPlayerState, double progress);
    void configure(const ConfigurationModel& model) {
        update(model.playing, model.applicationPlayerState, model.progress);
    }
    void prepareForReuse();

    BreathingState state() const { return state_; }
    std::optional<double> currentStage() const { return currentStage_; }
    bool isPlaying() const { return isPlaying_; }
    const std::shared_ptr<ZovaProgressView>& progressView() const { return progressView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::vector<double>& breathingStages() const { return breathingStages_; }

private:
    void setUp();
    void showWord(BreathingState phase);
    void drawPlaying(double progress);

    BreathingState state_ = BreathingState::none;
    std::shared_ptr<ui::UIView> containerView_;
    std::shared_ptr<ZovaProgressView> progressView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::vector<double> breathingStages_;
    std::optional<double> currentStage_;
    bool isPlaying_ = false;
};

}  // namespace zova

template <>
struct std::hash<zova::BreathingView::ConfigurationModel> {
    std::size_t operator()(const zova::BreathingView::ConfigurationModel& model) const noexcept {
        std::size_t seed = std::hash<bool>{}(model.playing);
        seed ^= std::hash<double>{}(model.progress) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        seed ^= std::hash<int>{}(static_cast<int>(model.applicationPlayerState)) + 0x9e3779b97f4a7c15ULL +
                (seed << 6) + (seed >> 2);
        return seed;
    }
};
