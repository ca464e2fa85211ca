#pragma once

#include <memory>

#include "Presentation/SharedElements/BackgroundSounds/MelodySheetViewModel.hpp"
#include "declarative/View.hpp"

namespace zova {

// The background-sound sheet on the glass sheet: the volume slider between a silent and a
// loud icon, and under it a scrolling list of "off" and the sounds, the chosen one checked.
// Pressing a row chooses it; the sheet never closes itself.
struct MelodySheetView {
    static constexpr double contentSpacing = 12;
    static constexpr double sliderSpacing = 28;
    static constexpr double sliderTopPadding = 12;
    static constexpr double sliderSidePadding = 16;
    static constexpr double rowSpacing = 8;
    static constexpr double listVerticalPadding = 14;
    static constexpr double listShade = 0.16;
    static constexpr double indicatorBottomMargin = 16;
    static constexpr double rowContentSpacing = 12;
    static constexpr double rowFontSize = 17;
    static constexpr double checkmarkFontSize = 16;
    static constexpr double rowVerticalPadding = 16;
    static constexpr double rowSidePadding = 24;
    static constexpr double rowHeight = 42;

    std::shared_ptr<MelodySheetViewModel> viewModel;

    declarative::View body() const;
};

}  // namespace zova
