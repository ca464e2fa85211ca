#pragma once

#include <memory>
#include <vector>

#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Header/OverviewHeaderModel.hpp"

namespace ui {
class UIViewController;
}

namespace zova {

// The overview screen as its presenter drives it.
class IMeditationOverviewView {
public:
    virtual ~IMeditationOverviewView() = default;
    // Replaces the stacked children with these, in order.
    virtual void show(const std::vector<std::shared_ptr<ui::UIViewController>>& rows) = 0;
    // Hands the header child a new model and re-measures its row.
    virtual void update(const OverviewHeaderModel& headerModel) = 0;
    // Re-measures the rating card's row (after the card changed its content).
    virtual void reloadRateSessionRow() = 0;
    // Re-measures the reminder offer's row (after the daily reminder changed).
    virtual void reloadReminderRow() = 0;
};

}  // namespace zova
