/*
 * Passes the timer start sheet's choices to its owner's callbacks, storing a duration before
 * reporting it; a callback left unset is skipped.
 */
#include "Presentation/UserStories/6.Player/Views/Sheets/TimerSheetViewModels.hpp"

namespace zova {

void TimerStartSheetViewModel::setSelectedDuration(std::optional<double> seconds) {
    selectedDuration_.set(seconds);
    if (seconds && mainModel.durationSelected) mainModel.durationSelected(*seconds);
}

void TimerStartSheetViewModel::start() const {
    if (mainModel.startSelected) mainModel.startSelected(selectedDuration().value_or(mainModel.initialValue));
}

}  // namespace zova
