#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "declarative/Binding.hpp"
#include "declarative/View.hpp"
#include "foundation/Date.hpp"

namespace declarative {

struct ClosedRange {
    double lowerBound = 0;
    double upperBound = 1;
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

// A title beside an icon, spaced by the label style's spacing (8 unless set).
View Label(View title, View icon);
View Label(std::string title, std::string systemImage);

// An on/off switch bound to `isOn`, its label on the leading side, the switch at the trailing
// edge tinted with the environment's tint.
View Toggle(Binding<bool> isOn, View label);
View Toggle(std::string title, Binding<bool> isOn);
// A value in `range` picked by dragging; `onEditingChanged` hears the drag begin and end.
View Slider(Binding<double> value, ClosedRange range = {},
            std::function<void(bool editing)> onEditingChanged = {});
// Minus and plus buttons beside a label, stepping `value` by `step` within `range`.
View Stepper(View label, Binding<double> value, ClosedRange range, double step = 1);
View Stepper(View label, Binding<int> value, int lowest, int highest, int step = 1);
// A spinner (indeterminate) or a bar filled to `value / total`.
View ProgressView();
View ProgressView(double value, double total = 1);

enum class DatePickerComponents { hourAndMinute, date, dateAndTime };
// A time (or date) picker bound to `selection`, with a label on the leading side.
View DatePicker(View label, Binding<foundation::Date> selection, DatePickerComponents components);

}  // namespace declarative
