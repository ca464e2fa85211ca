#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "ui/UIDatePicker.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A countdown wheel (hours and minutes) on the card's dark background, 220 points tall, in
// the app's language; it reports the duration in seconds.
class ActionDatePickerView : public ui::UIView {
public:
    using ConfigurationModel = ActionDatePickerConfigurationModel;
    static constexpr ui::CGFloat height = 220;

    static std::shared_ptr<ActionDatePickerView> make();
    ActionDatePickerView();

    const std::shared_ptr<ui::UIDatePicker>& datePickerView() const { return datePickerView_; }
    bool isActive = true;
    std::function<void(double)> onChangeCompletion;

    // Reports the duration the wheel shows at once (also when it adjusted the one given).
    void configure(const ConfigurationModel& model);
    void pickerChange(ui::UIDatePicker& picker);
    // As tall as the wheel at whatever width it is given (no width of its own: a declarative
    // host offers it the sheet's width instead of keeping it at its first, empty frame).
    ui::CGSize intrinsicContentSize() const override { return {ui::UIView::noIntrinsicMetric, height}; }

private:
    std::shared_ptr<ui::UIDatePicker> datePickerView_;
};

}  // namespace zova
