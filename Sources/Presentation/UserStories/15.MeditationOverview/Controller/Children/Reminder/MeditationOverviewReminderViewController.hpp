/*
 * Declares the reminder offer's screen side, which owns its presenter and is driven by it through
 * `show`. The presenter keeps only a weak link back, so the two do not keep each other alive.
 */
#pragma once

#include <memory>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Reminder/MeditationOverviewReminderPresenter.hpp"

namespace ui {
class UILabel;
}

namespace zova {

class BottomButton;

// The reminder offer: a title, a dimmed line under it and the button into the reminders flow.
class MeditationOverviewReminderViewController final : public OverviewChildViewController,
                                                       public IMeditationOverviewReminderView {
public:
    // Does not set the presenter's `view`. The builder must do so before the view loads, or the
    // texts shown at loading have nowhere to go.
    explicit MeditationOverviewReminderViewController(
        std::shared_ptr<MeditationOverviewReminderPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    void viewDidLoad() override;
    // Has no effect until the view has loaded.
    void show(const ReminderOfferModel& model) override;

    const std::shared_ptr<MeditationOverviewReminderPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<BottomButton>& button() const { return button_; }

protected:
    std::vector<Item> items() const override;

private:
    std::shared_ptr<MeditationOverviewReminderPresenter> presenter_;
    // Null until `viewDidLoad`, as is the button; the accessors above can therefore return null.
    std::shared_ptr<ui::UILabel> titleLabel_, subtitleLabel_;
    std::shared_ptr<BottomButton> button_;
};

}  // namespace zova
