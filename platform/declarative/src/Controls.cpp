/*
 * Builds controls by wrapping platform views in representables. Values flow both ways:
 * updateUIView copies the bound value and the environment's settings into the view, and a
 * valueChanged target writes the user's change back through the binding. Targets are added once,
 * when the view is made, so they find the binding through a shared box, the coordinator, whose
 * content is replaced by updateUIView. The spinner and the progress bar only display and have no
 * box. The public functions tidy their arguments and, for toggles, steppers and date pickers, add
 * a label row.
 */
#include <algorithm>
#include <cmath>

#include "declarative/Controls.hpp"
#include "declarative/Image.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "declarative/UIViewRepresentable.hpp"
#include "ui/UIActivityIndicatorView.hpp"
#include "ui/UIDatePicker.hpp"
#include "ui/UIProgressView.hpp"
#include "ui/UISlider.hpp"
#include "ui/UIStepper.hpp"
#include "ui/UISwitch.hpp"

namespace declarative {

namespace {

// An empty result is meaningful: callers assign it on every update, so a tint that has left the
// environment is also taken off the view.
std::optional<ui::UIColor> tintOf(const RepresentableContext& context) {
    if (context.environment.tint) return context.environment.tint->uiColor();
    return std::nullopt;
}

// The binding the control writes through, kept current by every update.
template <class T>
struct BindingBox {
    // Empty until the first updateUIView, which is why the targets test it before writing.
    std::optional<Binding<T>> binding;
    // Filled in by the slider alone; for the other controls it stays empty.
    std::function<void(bool)> onEditingChanged;
};

struct SwitchRepresentable {
    Binding<bool> isOn;
    std::shared_ptr<BindingBox<bool>> makeCoordinator() const { return std::make_shared<BindingBox<bool>>(); }
    std::shared_ptr<ui::UISwitch> makeUIView(RepresentableContext& context) const {
        auto view = ui::UISwitch::make();  // the factory adds the thumb
        auto box = std::static_pointer_cast<BindingBox<bool>>(context.coordinator);
        // Held weakly, so the view's target does not keep the box alive; once the box is gone,
        // events do nothing.
        std::weak_ptr<BindingBox<bool>> weak = box;
        view->addTarget(
            [weak](ui::UIControl& control) {
                auto strong = weak.lock();
                if (strong && strong->binding)
                    strong->binding->set(static_cast<ui::UISwitch&>(control).isOn());
            },
            ui::UIControlEvents::valueChanged);
        return view;
    }
    void updateUIView(ui::UISwitch& view, RepresentableContext& context) const {
        // Replaced on every update, since a new description may carry a binding to a different
        // source.
        context.coordinatorAs<BindingBox<bool>>()->binding = isOn;
        const bool on = isOn.get();
        // After a tap the view already shows the new value, so the update that follows leaves it
        // alone and does not restart the switch's movement.
        if (view.isOn() != on) view.setOn(on, context.animation.has_value());
        view.onTintColor = tintOf(context);
        view.setNeedsAppearanceUpdate();
        view.setEnabled(context.environment.isEnabled);
    }
};

struct SliderRepresentable {
    Binding<double> value;
    ClosedRange range;
    std::function<void(bool)> onEditingChanged;
    std::shared_ptr<BindingBox<double>> makeCoordinator() const {
        return std::make_shared<BindingBox<double>>();
    }
    std::shared_ptr<ui::UISlider> makeUIView(RepresentableContext& context) const {
        auto view = std::make_shared<ui::UISlider>();
        auto box = std::static_pointer_cast<BindingBox<double>>(context.coordinator);
        std::weak_ptr<BindingBox<double>> weak = box;
        view->addTarget(
            [weak](ui::UIControl& control) {
                auto strong = weak.lock();
                if (strong && strong->binding)
                    strong->binding->set(static_cast<ui::UISlider&>(control).value());
            },
            ui::UIControlEvents::valueChanged);
        // Editing is reported as true on touch down and false when the touch ends in any way:
        // inside, outside or cancelled. Leaving out one of the ending events would leave the
        // caller believing that a drag is still going on.
        view->addTarget(
            [weak](ui::UIControl&) {
                auto strong = weak.lock();
                if (strong && strong->onEditingChanged) strong->onEditingChanged(true);
            },
            ui::UIControlEvents::touchDown);
        view->addTarget(
            [weak](ui::UIControl&) {
                auto strong = weak.lock();
                if (strong && strong->onEditingChanged) strong->onEditingChanged(false);
            },
            ui::UIControlEvents::touchUpInside | ui::UIControlEvents::touchUpOutside |
                ui::UIControlEvents::touchCancel);
        return view;
    }
    void updateUIView(ui::UISlider& view, RepresentableContext& context) const {
        auto* box = context.coordinatorAs<BindingBox<double>>();
        box->binding = value;
        box->onEditingChanged = onEditingChanged;
        // An empty or reversed range leaves the slider at its one value.
        const double lower = std::min(range.lowerBound, range.upperBound);
        // Sorting the bounds also meets std::clamp's requirement that the lower one is not above
        // the upper. A range of 10 to 0 becomes 0 to 10, so a value of 12 shows as 10.
        const double upper = std::max(range.lowerBound, range.upperBound);
        view.setMinimumValue(float(lower));
        view.setMaximumValue(float(upper));
        double current = value.get();
        // Must come before the clamp, which lets a NaN through; a NaN would also differ from every
        // view value and be set again on each update.
        if (std::isnan(current)) current = lower;
        // Narrowed to float before the comparison, so 0.1 is compared in the precision in which it
        // is handed to the slider. The clamped value goes to the view only; the binding keeps what
        // it had.
        const float clamped = float(std::clamp(current, lower, upper));
        if (view.value() != clamped) view.setValue(clamped, context.animation.has_value());
        view.minimumTrackTintColor = tintOf(context);
        view.setNeedsAppearanceUpdate();
        view.setEnabled(context.environment.isEnabled);
    }
};

struct StepperRepresentable {
    Binding<double> value;
    ClosedRange range;
    double step = 1;
    std::shared_ptr<BindingBox<double>> makeCoordinator() const {
        return std::make_shared<BindingBox<double>>();
    }
    std::shared_ptr<ui::UIStepper> makeUIView(RepresentableContext& context) const {
        auto view = std::make_shared<ui::UIStepper>();
        std::weak_ptr<BindingBox<double>> weak =
            std::static_pointer_cast<BindingBox<double>>(context.coordinator);
        view->addTarget(
            [weak](ui::UIControl& control) {
                auto strong = weak.lock();
                if (strong && strong->binding)
                    strong->binding->set(static_cast<ui::UIStepper&>(control).value());
            },
            ui::UIControlEvents::valueChanged);
        return view;
    }
    void updateUIView(ui::UIStepper& view, RepresentableContext& context) const {
        context.coordinatorAs<BindingBox<double>>()->binding = value;
        view.setMinimumValue(std::min(range.lowerBound, range.upperBound));
        view.setMaximumValue(std::max(range.lowerBound, range.upperBound));
        // The comparison is false for zero, negative and NaN steps alike, so all of them fall back
        // to 1.
        view.stepValue = step > 0 ? step : 1;
        view.setValue(value.get());
        view.setEnabled(context.environment.isEnabled);
    }
};

struct SpinnerRepresentable {
    std::shared_ptr<ui::UIActivityIndicatorView> makeUIView(RepresentableContext&) const {
        auto view = std::make_shared<ui::UIActivityIndicatorView>();
        // Started once here; updates change only style and color, so the spinner runs on without a
        // restart.
        view->startAnimating();
        return view;
    }
    void updateUIView(ui::UIActivityIndicatorView& view, RepresentableContext& context) const {
        // Every control size other than large gets the medium style.
        view.setStyle(context.environment.controlSize == ControlSize::large
                          ? ui::UIActivityIndicatorViewStyle::large
                          : ui::UIActivityIndicatorViewStyle::medium);
        view.setColor(tintOf(context));
    }
};

struct ProgressBarRepresentable {
    // Expected within 0 to 1; ProgressView clamps it before building this.
    double fraction = 0;
    std::shared_ptr<ui::UIProgressView> makeUIView(RepresentableContext&) const {
        return std::make_shared<ui::UIProgressView>();
    }
    void updateUIView(ui::UIProgressView& view, RepresentableContext& context) const {
        // Animates only when the update itself carries an animation; otherwise the bar jumps to
        // the new fraction.
        view.setProgress(float(fraction), context.animation.has_value());
        view.setProgressTintColor(tintOf(context));
    }
};

struct DatePickerRepresentable {
    Binding<foundation::Date> selection;
    DatePickerComponents components = DatePickerComponents::hourAndMinute;
    std::shared_ptr<BindingBox<foundation::Date>> makeCoordinator() const {
        return std::make_shared<BindingBox<foundation::Date>>();
    }
    std::shared_ptr<ui::UIDatePicker> makeUIView(RepresentableContext& context) const {
        auto view = std::make_shared<ui::UIDatePicker>();
        view->setPreferredDatePickerStyle(ui::UIDatePickerStyle::compact);
        std::weak_ptr<BindingBox<foundation::Date>> weak =
            std::static_pointer_cast<BindingBox<foundation::Date>>(context.coordinator);
        view->addTarget(
            [weak](ui::UIControl& control) {
                auto strong = weak.lock();
                if (strong && strong->binding)
                    strong->binding->set(static_cast<ui::UIDatePicker&>(control).date());
            },
            ui::UIControlEvents::valueChanged);
        return view;
    }
    void updateUIView(ui::UIDatePicker& view, RepresentableContext& context) const {
        context.coordinatorAs<BindingBox<foundation::Date>>()->binding = selection;
        // Anything that is neither exactly the time nor exactly the date falls through to the
        // combined mode.
        view.setDatePickerMode(components == DatePickerComponents::hourAndMinute ? ui::UIDatePickerMode::time
                               : components == DatePickerComponents::date
                                   ? ui::UIDatePickerMode::date
                                   : ui::UIDatePickerMode::dateAndTime);
        // Setting the date only when it differs avoids pushing the user's own choice back into the
        // picker after the target has written it to the binding.
        if (!(view.date() == selection.get())) view.setDate(selection.get());
        view.setEnabled(context.environment.isEnabled);
    }
};

// A label on the leading side and a control at the trailing edge, as a row.
View labelled(View label, View control) { return HStack({std::move(label), Spacer(), std::move(control)}); }

struct LabelView {
    View title;
    View icon;
    Environment<std::optional<CGFloat>> spacing{&EnvironmentValues::labelSpacing};
    // The icon comes first, although the title is the first member and argument. Spacing is read
    // when the body is evaluated, so a value from the environment wins over the default of 8.
    View body() const { return HStack(VerticalAlignment::center, spacing->value_or(8), {icon, title}); }
};

}  // namespace

View Label(View title, View icon) { return LabelView{std::move(title), std::move(icon)}; }
View Label(std::string title, std::string systemImage) {
    return Label(Text(std::move(title)), Image::system(std::move(systemImage)));
}

// The row is built here from two separate views, so the switch itself knows nothing of its label.
View Toggle(Binding<bool> isOn, View label) {
    return labelled(std::move(label), UIViewRepresentable(SwitchRepresentable{isOn}));
}
View Toggle(std::string title, Binding<bool> isOn) { return Toggle(std::move(isOn), Text(std::move(title))); }

View Slider(Binding<double> value, ClosedRange range, std::function<void(bool)> onEditingChanged) {
    return UIViewRepresentable(SliderRepresentable{std::move(value), range, std::move(onEditingChanged)});
}

View Stepper(View label, Binding<double> value, ClosedRange range, double step) {
    return labelled(std::move(label),
                    UIViewRepresentable(StepperRepresentable{std::move(value), range, step}));
}

// Adapts an integer binding to the double version, which does the rest, including the fallback for
// a step of 0 or less. Both closures keep their own copy of the binding, because they outlive this
// call.
View Stepper(View label, Binding<int> value, int lowest, int highest, int step) {
    Binding<double> asDouble([value] { return double(value.get()); },
                             [value](double v) { value.set(int(std::lround(v))); });
    return Stepper(std::move(label), asDouble, {double(lowest), double(highest)}, double(step));
}

View ProgressView() { return UIViewRepresentable(SpinnerRepresentable{}); }

View ProgressView(double value, double total) {
    // A total of zero or less, or a value that is not a number, shows an empty bar.
    double fraction = total > 0 && std::isfinite(value) ? value / total : 0;
    // Keeps the bar within its ends: 30 of 120 gives 0.25, 150 of 100 gives 1, and a negative
    // value gives 0.
    fraction = std::clamp(fraction, 0.0, 1.0);
    return UIViewRepresentable(ProgressBarRepresentable{fraction});
}

View DatePicker(View label, Binding<foundation::Date> selection, DatePickerComponents components) {
    return labelled(std::move(label),
                    UIViewRepresentable(DatePickerRepresentable{std::move(selection), components}));
}

}  // namespace declarative
