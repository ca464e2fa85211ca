#pragma once

#include "ui/UIFeedbackGenerator.hpp"

namespace ui {

// Success, warning or error feedback (recorded; see UIFeedbackGenerator).
class UINotificationFeedbackGenerator : public UIFeedbackGenerator {
public:
    enum class FeedbackType { success, warning, error };
    void notificationOccurred(FeedbackType type);
};

}  // namespace ui
