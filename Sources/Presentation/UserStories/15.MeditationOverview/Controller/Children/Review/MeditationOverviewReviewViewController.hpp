#pragma once

#include <memory>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Review/SessionOverviewReviewViewModel.hpp"

namespace ui {
class UILabel;
}

namespace zova {

class BottomButton;
class ReviewPanelView;

// The review card: a title, a translucent panel with the invitation and the narrator, and the
// accent button that opens the app store's review page.
class MeditationOverviewReviewViewController final : public OverviewChildViewController {
public:
    explicit MeditationOverviewReviewViewController(std::shared_ptr<SessionOverviewReviewViewModel> viewModel)
        : viewModel_(std::move(viewModel)) {}

    const std::shared_ptr<SessionOverviewReviewViewModel>& viewModel() const { return viewModel_; }
    void viewDidLoad() override;
    // Whether the panel shows a narrator row.
    bool showsAuthor() const;
    const std::shared_ptr<BottomButton>& reviewButton() const { return button_; }

protected:
    std::vector<Item> items() const override;
    ui::CGFloat bottomSpacing() const override { return 57; }

private:
    std::shared_ptr<SessionOverviewReviewViewModel> viewModel_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ReviewPanelView> panel_;
    std::shared_ptr<BottomButton> button_;
};

}  // namespace zova
