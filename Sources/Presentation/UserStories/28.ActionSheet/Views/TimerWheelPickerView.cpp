/*
 * Puts the countdown wheel into declarative screens: `body` wraps a representable whose view comes
 * from `makeTimerWheel`, the same function other screens can call directly.
 */
#include "Presentation/UserStories/28.ActionSheet/Views/TimerWheelPickerView.hpp"

#include "declarative/UIViewRepresentable.hpp"
#include "ui/UIColor.hpp"

namespace zova {

namespace {

struct TimerWheelRepresentable {
    ActionDatePickerView::ConfigurationModel model;

    std::shared_ptr<ActionDatePickerView> makeUIView(declarative::RepresentableContext&) const {
        return makeTimerWheel(model);
    }
    // Left empty so that a refresh of the screen does not reset the duration the user has turned
    // to.
    void updateUIView(ActionDatePickerView&, declarative::RepresentableContext&) const {}
};

}  // namespace

std::shared_ptr<ActionDatePickerView> makeTimerWheel(const ActionDatePickerView::ConfigurationModel& model) {
    auto wheel = ActionDatePickerView::make();
    wheel->configure(model);
    // Replaces the card colour set by the wheel's constructor.
    wheel->setBackgroundColor(ui::UIColor::clear());
    return wheel;
}

declarative::View TimerWheelPickerView::body() const {
    return declarative::UIViewRepresentable(TimerWheelRepresentable{model});
}

}  // namespace zova
