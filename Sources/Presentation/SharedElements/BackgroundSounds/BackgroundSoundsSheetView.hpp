#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Presentation/SharedElements/BackgroundSounds/MelodyFilesModel.hpp"
#include "Presentation/SharedElements/BackgroundSounds/SoundsSheetModel.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"

namespace zova {

// The background-sounds sheet: its title, the volume slider between a silent and a loud icon,
// one row per choice with a checkmark on the chosen one, and the closing button. A pick moves
// the checkmark at once (the slider works only while a melody is chosen) and is reported
// through the row's action; the sheet stays open until it is closed.
struct BackgroundSoundsSheetView {
    static constexpr double kHeight = 432;

    SoundsSheetModel sheet;
    MelodyFilesModel melodies;
    std::optional<MelodyFile> currentMelody;
    // Closes the sheet (the closing button; a tap outside the sheet closes it too).
    std::function<void()> dismiss;

    // The row index marked selected; none until the user picks (the sheet's own marks hold).
    declarative::State<std::optional<int>> pickedRow{std::nullopt};
    declarative::State<double> volume{0};
    declarative::State<bool> volumeTouched{false};

    declarative::View body() const;

private:
    bool isSelected(int row) const;
    declarative::View sliderRow() const;
    declarative::View row(int index) const;
};

}  // namespace zova
