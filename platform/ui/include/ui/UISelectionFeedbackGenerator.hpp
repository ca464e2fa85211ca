#pragma once

#include "ui/UIFeedbackGenerator.hpp"

namespace ui {

// The tick of a changing selection (recorded; see UIFeedbackGenerator).
class UISelectionFeedbackGenerator : public UIFeedbackGenerator {
public:
    void selectionChanged() { record({"selection", {}, 1}); }
};

}  // namespace ui
