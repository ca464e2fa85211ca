#pragma once

#include <memory>

#include "Presentation/UserStories/25.Banner/Presenter/BannerPresenter.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

class UserSettings;

// A banner's card: its title and countdown (or the mood-tracker row), and one button per
// answer, on a dark rounded card that fades its content in once shown.
class BannerViewController final : public ui::UIViewController, public IBannerView {
public:
    static constexpr int countdownTag = 1;
    static constexpr ui::CGFloat cornerRadius = 28;
    static constexpr ui::CGFloat moodCardPadding = 16;

    explicit BannerViewController(std::shared_ptr<BannerPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void configure(const BannerModel& model) override;
    void updateCountdown(const std::string& text, bool animated) override;
    void fadeIn() override;

    const std::shared_ptr<BannerPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ui::UIView>& containerView() const { return containerView_; }
    const std::shared_ptr<ui::UIStackView>& textStackView() const { return textStackView_; }
    const std::shared_ptr<ui::UIStackView>& buttonsStackView() const { return buttonsStackView_; }
    const std::shared_ptr<ui::UIView>& swipeIndicatorView() const { return swipeIndicatorView_; }

private:
    void layOut();
    void addText(const BannerModel::TextContent& content);
    void addMoodTracker(const BannerModel::MoodTrackerContent& content);
    void addButtons(const std::vector<BannerModel::BannerAnswer>& answers);
    std::shared_ptr<ui::UILabel> label(const std::string& text, const ui::UIFont& font, int tag = 0);

    std::shared_ptr<BannerPresenter> presenter_;
    std::shared_ptr<ui::UIView> containerView_ = ui::UIView::make();
    std::shared_ptr<ui::UIStackView> textStackView_ = ui::UIStackView::make();
    std::shared_ptr<ui::UIStackView> buttonsStackView_ = ui::UIStackView::make();
    std::shared_ptr<ui::UIView> swipeIndicatorView_ = ui::UIView::make();
    std::shared_ptr<ui::NSLayoutConstraint> buttonsTop_;
    std::shared_ptr<ui::NSLayoutConstraint> buttonsBottom_;
};

// Builds a banner's screen, and presents or dismisses it as the entry named after its kind.
struct BannerAssembly {
    static constexpr ui::CGFloat entryMargin = 8;
    static constexpr ui::CGFloat entryMaximumWidth = 500;
    static std::shared_ptr<BannerViewController> build(BannerModel model, BannerAnswerClosure closure,
                                                       BannerPresenter::Dependencies dependencies);
    // The app's own: analytics through the given closures, the platform's entries, a one-second
    // countdown over the given settings and the "base_durationInSeconds" text.
    static BannerPresenter::Dependencies defaults(
        std::function<void(MetricsBannerType)> logShown,
        std::function<void(MetricsBannerType, const std::string&)> logAnswer,
        std::shared_ptr<UserSettings> settings);
    // Shows the screen over the key window; false without one.
    static bool present(const std::shared_ptr<BannerViewController>& banner);
};

}  // namespace zova
