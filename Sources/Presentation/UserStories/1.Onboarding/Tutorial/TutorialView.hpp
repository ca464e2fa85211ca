#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

enum class TutorialType { sleepTutorial };

// A full-window explainer shown once over a blurred, darkened screen: an illustration, a title,
// a subtitle and a continue button. Its one variant explains bedtime stories before the first
// one plays; the completion runs when it has faded out, before it leaves the window.
class TutorialView : public ui::UIView {
public:
    static constexpr double animationDuration = 0.75;
    static constexpr ui::CGFloat buttonBottomGap = 48;
    static constexpr ui::CGFloat sideInset = 24;
    static constexpr ui::CGFloat textSpacing = 16;
    static constexpr ui::CGFloat contentSpacing = 40;
    static constexpr ui::CGFloat illustrationSide = 180;

    struct Private {
        explicit Private() = default;
    };
    TutorialView(Private, std::function<void()> completion);
    static std::shared_ptr<TutorialView> make(std::function<void()> completion);

    TutorialType type() const { return TutorialType::sleepTutorial; }
    // Fills in the content and fades in over `view` (the player's window).
    void show(const std::shared_ptr<ui::UIView>& view);
    // What the continue button does: fades out, runs the completion, leaves the view.
    void close();

    const std::shared_ptr<BottomButton>& listeningButton() const { return listeningButton_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UIImageView>& illustrationView() const { return illustrationView_; }

    void layoutSubviews() override;

private:
    void setUp();

    std::function<void()> completion_;
    std::shared_ptr<ui::UIVisualEffectView> blurView_;
    std::shared_ptr<ui::UIView> blackView_;
    std::shared_ptr<BottomButton> listeningButton_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UIImageView> illustrationView_;
    bool closing_ = false;
};

}  // namespace zova
