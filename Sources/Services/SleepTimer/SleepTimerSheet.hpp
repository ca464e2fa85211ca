#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zova {

// The sheet the sleep-timer action shows, as data: texts are localisation keys, looked up when
// the sheet is drawn.
struct SleepTimerSheet {
    enum class Kind { start, stop };
    struct Button {
        std::string titleKey;
        std::function<void()> action;
    };

    Kind kind = Kind::start;
    std::string titleKey;
    std::vector<Button> buttons;
    // Start sheet: the length preselected on the picker.
    std::optional<double> initialDuration;
    // Start sheet: the picker reports each picked length here.
    std::function<void(double seconds)> durationPicked;
};

// The screen that shows the sleep-timer sheets (the player screen).
class ISleepTimerSheetHost {
public:
    virtual ~ISleepTimerSheetHost() = default;
    virtual void presentSheet(SleepTimerSheet sheet) = 0;
    // Whether a sheet is presented over the screen.
    virtual bool presentsSheet() const = 0;
    // Dismisses the presented sheet, animated.
    virtual void dismissPresented(std::function<void()> completion) = 0;
    // The popup fallback, by entry name.
    virtual void dismissPopup(const std::string& name) = 0;
};

}  // namespace zova
