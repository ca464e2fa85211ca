#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/UserStories/MilestonePopups/Presenter/MilestonePopupType.hpp"
#include "Presentation/UserStories/MilestonePopups/Views/PlateEffectView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// The milestone card: a title, the plate, the course's name (a course only), a line under it,
// and the share and close buttons. A tap elsewhere on the card does nothing. What the buttons
// mean is the `output`'s; the card reports the banner as shown once configured and each
// answer before it tells the output.
class MilestoneViewController : public ZovaStyledViewController {
public:
    enum class OutputEvent { share, close };

    static constexpr ui::CGFloat cornerRadius = 28;
    static constexpr ui::CGFloat titleWidth = 290;
    static constexpr ui::CGFloat afterTitle = 40, afterCoursePlate = 16, afterSessionsPlate = 32;
    static constexpr ui::CGFloat afterCourseLabel = 40, closingSpace = 40;
    static constexpr ui::CGFloat buttonSpacing = 8;
    static constexpr ui::CGFloat phoneSideInset = 24, padSideInset = 80;
    static constexpr ui::CGFloat topInset = 40, phoneBottomInset = 16, padBottomInset = 32;

    // What analytics hears: the banner shown, and the answer ("notNow" when the flag is set).
    struct Analytics {
        std::function<void(MetricsBannerMilestoneType)> shown;
        std::function<void(MetricsBannerMilestoneType, bool notNow)> answered;
    };

    MilestoneViewController(std::shared_ptr<const IComponentsFactory> componentsFactory, Analytics analytics);

    std::function<void(OutputEvent)> output;

    void configure(const MilestonePopupType& type);
    MetricsBannerMilestoneType bannerType() const { return bannerType_; }

    void viewDidLoad() override;

    // The card's parts (built with the view).
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UILabel>& courseLabel() const { return courseLabel_; }
    const std::shared_ptr<BottomButton>& continueButton() const { return continueButton_; }
    const std::shared_ptr<ui::UIView>& cancelButton() const { return cancelButton_; }
    const std::shared_ptr<PlateEffectView>& plateCoverView() const { return plateCoverView_; }
    const std::shared_ptr<ui::UIStackView>& contentStack() const { return contentStack_; }

    // The buttons' actions (a press on them runs these).
    void continueTapped();
    void cancelTapped();

private:
    std::shared_ptr<const IComponentsFactory> componentsFactory_;
    Analytics analytics_;
    MetricsBannerMilestoneType bannerType_ = MetricsBannerMilestoneType::milestoneCourseCompleted;
    std::optional<MilestonePopupType> type_;

    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> courseLabel_;
    std::shared_ptr<BottomButton> continueButton_;
    std::shared_ptr<ui::UIView> cancelButton_;
    std::shared_ptr<PlateEffectView> plateCoverView_;
    std::shared_ptr<ui::UIStackView> contentStack_;

    void buildViews();
    void layOut();
    void apply(const MilestonePopupType& type);
    void answer(OutputEvent event);
};

}  // namespace zova
