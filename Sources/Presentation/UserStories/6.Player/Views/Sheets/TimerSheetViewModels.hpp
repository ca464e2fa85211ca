#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// What the start sheet shows first and where its choices go.
struct TimerStartModel {
    // Seconds the wheel shows when the sheet opens.
    double initialValue = 60;
    // Every duration set on the model, in seconds.
    std::function<void(double)> durationSelected;
    // The start button, with the duration to start.
    std::function<void(double)> startSelected;
};

// The start sheet's observed model. The header only titles the hosting controller.
class TimerStartSheetViewModel {
public:
    TimerStartSheetViewModel(ActionHeaderConfigurationModel headerModel, TimerStartModel mainModel)
        : headerModel(std::move(headerModel)), mainModel(std::move(mainModel)) {}
    static std::shared_ptr<TimerStartSheetViewModel> make(ActionHeaderConfigurationModel headerModel,
                                                          TimerStartModel mainModel) {
        return std::make_shared<TimerStartSheetViewModel>(std::move(headerModel), std::move(mainModel));
    }

    const ActionHeaderConfigurationModel headerModel;
    const TimerStartModel mainModel;

    const std::function<void()>& onTapOutside() const { return onTapOutside_.get(); }
    void setOnTapOutside(std::function<void()> action) { onTapOutside_.set(std::move(action)); }
    const std::optional<double>& selectedDuration() const { return selectedDuration_.get(); }
    // Stores the duration (observers hear of a change only) and, whenever one is present,
    // reports it to `durationSelected`, also when it did not change.
    void setSelectedDuration(std::optional<double> seconds);
    // The start button: the selected duration, or the initial one when none was ever set.
    void start() const;

private:
    reactive::ObservationRegistrar registrar_;
    reactive::ObservationTracked<std::function<void()>> onTapOutside_{registrar_, "onTapOutside", nullptr};
    reactive::ObservationTracked<std::optional<double>> selectedDuration_{registrar_, "selectedDuration",
                                                                          std::nullopt};
};

struct TimerStopModel {
    std::function<void()> stopSelected;
};

// The stop sheet's observed model.
class TimerStopSheetViewModel {
public:
    TimerStopSheetViewModel(ActionHeaderConfigurationModel headerModel, TimerStopModel mainModel,
                            std::function<void()> onTapOutside)
        : headerModel(std::move(headerModel)), mainModel(std::move(mainModel)) {
        setOnTapOutside(std::move(onTapOutside));
    }
    static std::shared_ptr<TimerStopSheetViewModel> make(ActionHeaderConfigurationModel headerModel,
                                                         TimerStopModel mainModel,
                                                         std::function<void()> onTapOutside) {
        return std::make_shared<TimerStopSheetViewModel>(std::move(headerModel), std::move(mainModel),
                                                         std::move(onTapOutside));
    }

    const ActionHeaderConfigurationModel headerModel;
    const TimerStopModel mainModel;

    const std::function<void()>& onTapOutside() const { return onTapOutside_.get(); }
    void setOnTapOutside(std::function<void()> action) { onTapOutside_.set(std::move(action)); }

private:
    reactive::ObservationRegistrar registrar_;
    reactive::ObservationTracked<std::function<void()>> onTapOutside_{registrar_, "onTapOutside", nullptr};
};

}  // namespace zova
