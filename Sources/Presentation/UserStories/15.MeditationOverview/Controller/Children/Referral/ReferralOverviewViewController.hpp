#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"

namespace ui {
class UILabel;
}

namespace zova {

class BottomButton;

// The referral offer: a title and the button that starts sharing a guest pass (`output`).
class ReferralOverviewViewController final : public OverviewChildViewController {
public:
    std::function<void()> output;

    void viewDidLoad() override;
    const std::shared_ptr<BottomButton>& shareButton() const { return button_; }

protected:
    std::vector<Item> items() const override;

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<BottomButton> button_;
};

}  // namespace zova
