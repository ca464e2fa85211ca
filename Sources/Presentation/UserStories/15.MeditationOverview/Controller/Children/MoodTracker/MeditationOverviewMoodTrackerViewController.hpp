/*
 * Declares the check-in row in its three roles: a styled screen, the view its presenter fills, and
 * a member of a scroll stack. It owns the presenter, which refers back to it only weakly, so the
 * two don't keep each other alive.
 */
#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStackTypes.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/MoodTracker/MeditationOverviewMoodTrackerContracts.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The overview's mood check-in row: a title, the mood card and a "start check-in" button,
// either of which starts a check-in. Sized by its own constraints inside the overview's stack.
class MeditationOverviewMoodTrackerViewController final : public ZovaStyledViewController,
                                                          public IMeditationOverviewMoodTrackerView,
                                                          public ScrollStackContainableController {
public:
    // Side margins shared by the title, the card and the button; the device kind picks one of the
    // two when the views are laid out.
    static constexpr ui::CGFloat phoneInset = 47;
    static constexpr ui::CGFloat padInset = 103;
    // The vertical gaps run from the top down: above the title, between title and card, between
    // card and button, and below the button.
    static constexpr ui::CGFloat titleTop = 48;
    static constexpr ui::CGFloat titleFontSize = 25;
    static constexpr ui::CGFloat cardTop = 30;
    static constexpr ui::CGFloat buttonTop = 34;
    static constexpr ui::CGFloat buttonBottom = 57;
    static constexpr const char* titleKey = "meditationOverview_writeDownYourMood";
    static constexpr const char* buttonKey = "base_startCheckIn";

    // The presenter must not be null: loading the view calls it without a check.
    explicit MeditationOverviewMoodTrackerViewController(
        std::shared_ptr<IMeditationOverviewMoodTrackerPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Makes the card on the first call and returns the same one afterwards, so it can be asked for
    // before the view has loaded.
    std::shared_ptr<MoodTrackerView> moodTrackerView() override;
    // This getter and the next return references to the row's own members, so copy the pointer if
    // it has to outlive the row.
    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<BottomButton>& moodTrackerButton();
    const std::shared_ptr<IMeditationOverviewMoodTrackerPresenter>& presenter() const { return presenter_; }

    // The row's size comes from the constraints above; nothing to refresh.
    std::optional<ScrollStackControllerSize> sizeForAxis(ui::NSLayoutConstraintAxis, ScrollStackRow&,
                                                         ScrollStack&) override {
        return std::nullopt;
    }
    void reloadContent(ScrollStack&, ScrollStackRow&, bool) override {}

private:
    // To be called once, from `viewDidLoad`: it adds the subviews and activates a full set of
    // constraints.
    void layOut();

    std::shared_ptr<IMeditationOverviewMoodTrackerPresenter> presenter_;
    // This and the two fields below stay null until their getters are first called, so go through
    // the getters, inside the class too.
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<MoodTrackerView> moodTrackerView_;
    std::shared_ptr<BottomButton> moodTrackerButton_;
};

}  // namespace zova
