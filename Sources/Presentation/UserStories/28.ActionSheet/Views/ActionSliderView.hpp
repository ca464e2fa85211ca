#pragma once

#include <functional>
#include <memory>

#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The slider of an action slider row: a 4-point track with 46 points left free at each end
// for the two end images (24 × 24, 2 points in from the edges).
class ActionSlider : public ui::UISlider {
public:
    using ui::UISlider::UISlider;
    ui::CGRect minimumValueImageRect(const ui::CGRect& bounds) const override;
    ui::CGRect maximumValueImageRect(const ui::CGRect& bounds) const override;
    ui::CGRect trackRect(const ui::CGRect& bounds) const override;
};

// A full-width slider with a small image at each end; it reports every change and the value
// when the finger lifts.
class ActionSliderView : public ui::UIView {
public:
    using ConfigurationModel = ActionSliderConfigurationModel;

    static std::shared_ptr<ActionSliderView> make();
    ActionSliderView();

    const std::shared_ptr<ActionSlider>& sliderView() const { return sliderView_; }
    bool isActive = true;
    std::function<void(float)> onChangeCompletion;
    std::function<void(float)> onFinishCompletion;

    void configure(const ConfigurationModel& model);
    void sliderChange();
    void sliderFinish();

private:
    std::shared_ptr<ActionSlider> sliderView_ = std::make_shared<ActionSlider>();
    void connect();
};

}  // namespace zova
