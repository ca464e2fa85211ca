#pragma once

#include <memory>

#include "Presentation/UserStories/6.Player/Views/Sheets/TimerSheetViewModels.hpp"
#include "declarative/View.hpp"

namespace zova {

// The start sheet: the hours-and-minutes wheel and the start button on the glass sheet. It
// never closes itself.
struct TimerStartSheetView {
    static constexpr double wheelMaxHeight = 220;
    static constexpr double wheelSidePadding = 7;
    static constexpr double buttonVerticalPadding = 12;
    static constexpr double buttonSidePadding = 16;

    std::shared_ptr<TimerStartSheetViewModel> viewModel;

    declarative::View body() const;
};

// The stop sheet: one disable button on the glass sheet.
struct TimerStopSheetView {
    static constexpr double buttonTopPadding = 20;
    static constexpr double buttonSidePadding = 16;
    static constexpr double buttonBottomPadding = 12;

    std::shared_ptr<TimerStopSheetViewModel> viewModel;

    declarative::View body() const;
};

}  // namespace zova
