#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Common/OverviewChildViewController.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Header/OverviewHeaderModel.hpp"

namespace ui {
class UILabel;
}

namespace zova {

class MeditationOverviewHeaderViewController;

// Holds the header's model; a new one is shown by the screen at once.
class MeditationOverviewHeaderPresenter {
public:
    explicit MeditationOverviewHeaderPresenter(OverviewHeaderModel model) : headerModel_(std::move(model)) {}
    const OverviewHeaderModel& headerModel() const { return headerModel_; }
    void update(OverviewHeaderModel model);
    std::weak_ptr<MeditationOverviewHeaderViewController> view;

private:
    OverviewHeaderModel headerModel_;
};

// The first child of the overview. Without a streak its title is one of four greetings,
// picked once for the life of the screen.
class MeditationOverviewHeaderViewController final : public OverviewChildViewController {
public:
    static std::shared_ptr<MeditationOverviewHeaderViewController> make(OverviewHeaderModel model);
    explicit MeditationOverviewHeaderViewController(
        std::shared_ptr<MeditationOverviewHeaderPresenter> presenter);

    const std::shared_ptr<MeditationOverviewHeaderPresenter>& presenter() const { return presenter_; }
    void viewDidLoad() override;
    void configure(const OverviewHeaderModel& model);

    // The texts shown (for the screen's checks and tools).
    std::string titleText() const;
    std::string subtitleText() const;
    // Empty when there is no people line.
    std::string peopleText() const;

    // The greeting keys used when there is no streak.
    static const std::vector<std::string>& greetingKeys();

protected:
    std::vector<Item> items() const override;

private:
    std::shared_ptr<MeditationOverviewHeaderPresenter> presenter_;
    std::string greetingKey_;
    std::shared_ptr<ui::UILabel> sessionLabel_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> peopleLabel_;
};

}  // namespace zova
