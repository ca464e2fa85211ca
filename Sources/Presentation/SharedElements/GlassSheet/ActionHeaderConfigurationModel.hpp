#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/UIImage.hpp"

namespace zova {

// A slider row under a sheet's header texts (volume between two icons, say).
struct ActionSliderConfigurationModel {
    float initialValue = 0;
    std::optional<ui::UIImage> leadingImage{};
    std::optional<ui::UIImage> trailingImage{};
    // Every change, and the value when the finger lifts.
    std::function<void(float)> changeCompletion{};
    std::function<void(float)> finishCompletion{};
};

// A countdown-picker row under a sheet's header texts.
struct ActionDatePickerConfigurationModel {
    static constexpr double defaultDuration = 3600;
    // Seconds; none starts at an hour.
    std::optional<double> initialDuration{};
    std::function<void(double)> changeCompletion{};
};

// A sheet's header: a title, an optional subtitle, and at most one of a slider and a picker.
struct ActionHeaderConfigurationModel {
    std::string title;
    std::optional<std::string> subtitle;
    bool drawSeparator = true;
    // Whether the slider row takes touches.
    bool isActive = true;
    std::optional<ActionSliderConfigurationModel> sliderModel;
    std::optional<ActionDatePickerConfigurationModel> pickerModel;
};

}  // namespace zova
