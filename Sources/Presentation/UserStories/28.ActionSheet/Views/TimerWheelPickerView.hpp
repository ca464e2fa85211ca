#pragma once

#include <memory>

#include "Presentation/UserStories/28.ActionSheet/Views/ActionDatePickerView.hpp"
#include "declarative/View.hpp"

namespace zova {

// The countdown wheel for declarative screens (the sleep-timer sheet): an action picker row
// configured once from `model`, clear so the sheet shows through. A later model is not
// applied to a wheel already made.
struct TimerWheelPickerView {
    ActionDatePickerView::ConfigurationModel model;

    declarative::View body() const;
};

// What the wrapper makes (its platform view), for screens that lay it out themselves.
std::shared_ptr<ActionDatePickerView> makeTimerWheel(const ActionDatePickerView::ConfigurationModel& model);

}  // namespace zova
